// The operations of `QFGameAPI` that are one command to the wrapper, or one call of it by name.

#include "qfgameapi/QFGameAPI.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"

namespace qfgameapi {

void QFGameAPI::log(const std::string& message) {
    // As with the other commands here, `send` throws first if there is no instance, then if the
    // wrapper's callback has not been handed over.
    send("qfLog", {message});
}

void QFGameAPI::changeProfile() {
    send("qfChangeProfile");
}

void QFGameAPI::showAd(double x, double y) {
    // The wrapper receives the position as two separate arguments, x before y.
    send("qfShowAd", {x, y});
}

void QFGameAPI::removeAd() {
    send("qfRemoveAd");
}

void QFGameAPI::showNextAd() {
    send("qfShowNextAd");
}

void QFGameAPI::openAppPurchagePage(const std::string& packageName) {
    // This command and "customCommand" go out without the "qf" prefix that the others carry; the
    // texts are part of the contract with the wrapper.
    send("openAppPurchasePage", {packageName});
}

void QFGameAPI::customCommand(const std::string& text) {
    send("customCommand", {text});
}

void QFGameAPI::requestPause() {
    send("qfRequestPauseGame");
}

void QFGameAPI::requestResume() {
    send("qfRequestResumeGame");
}

void QFGameAPI::showMoreGames() {
    send("qfRequestShowMoreGames");
}

void QFGameAPI::requestQuit() {
    // The instance may be gone when this returns, so a caller must not go on to use the API as if
    // it were still there.
    send("qfRequestQuitGame");
}

void QFGameAPI::setFrameRate(double rate) {
    send("qfSetFrameRate", {rate});
}

void QFGameAPI::setStageQuality(const std::string& quality) {
    send("qfSetStageQuality", {quality});
}

void QFGameAPI::showLeaderboard(const std::string& name) {
    send("qfShowLeaderBoard", {name});
}

void QFGameAPI::openAppPurchasePage(const std::string& packageName) {
    // The static form needs an instance to forward to, and throws from `getInstance` when there is
    // none.
    getInstance().openAppPurchagePage(packageName);
}

void QFGameAPI::submitStat(const std::string& name, int value, bool showLeaderboard, std::string_view type) {
    // Compared by exact text, so "max" passes and "MAX" throws. The check comes before `send`, so
    // a bad type is reported even when the wrapper is not ready.
    if (type != STAT_TYPE_MAX && type != STAT_TYPE_MIN && type != STAT_TYPE_REPLACE) {
        throw platform::Error("Invalid stat type.  Valid types are QFGameAPI.STAT_TYPE_MIN, "
                              "QFGameAPI.STAT_TYPE_MAX, QFGameAPI.STAT_TYPE_REPLACE");
    }
    // With the defaults, `submitStat("kills", 12)` sends "kills", 12, true, "max", in that order.
    send("qfReceiveStat", {name, value, showLeaderboard, type});
}

bool QFGameAPI::isPackageInstalled(const std::string& packageId) {
    platform::trace("[QFGameAPI] Checking if package is installed: " + packageId);
    // When the wrapper has no such method or fails in it, `apiCall` gives null, which reads as
    // false. The caller cannot tell that from a real "no".
    return apiCall("isPackageInstalled", {packageId}).toBoolean();
}

bool QFGameAPI::usingGameServices() {
    return apiCall("usingGameServices").toBoolean();
}

std::optional<std::string> QFGameAPI::getGameServicesName() {
    // A null from `apiCall` becomes an absent name, not an empty one.
    return apiCall("getGameServicesName").asText();
}

void QFGameAPI::displayScoreboard(const std::string& scoreboardId) {
    // The result is dropped, here and in the other calls that return nothing, so the game is not
    // told when the wrapper lacks the method.
    apiCall("displayScoreboard", {scoreboardId});
}

void QFGameAPI::hideScoreboard() {
    apiCall("hideScoreboard");
}

void QFGameAPI::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
    apiCall("submitScore", {scoreboardId, score, extra});
}

void QFGameAPI::grantAchievement(const std::string& achievementId) {
    apiCall("grantAchievement", {achievementId});
}

void QFGameAPI::showAchievements() {
    apiCall("showAchievements");
}

bool QFGameAPI::hasAchievement(const std::string& achievementId) {
    return apiCall("hasAchievement", {achievementId}).toBoolean();
}

void QFGameAPI::initChartBoost(const std::string& appId, const std::string& appSignature) {
    apiCall("initChartBoost", {appId, appSignature});
}

void QFGameAPI::chartBoostShowInterstitial(const std::string& location) {
    // An omitted location still goes out as one empty text, so the wrapper's method gets the same
    // number of arguments either way.
    apiCall("chartBoostShowInterstitial", {location});
}

void QFGameAPI::chartBoostShowMoreApps() {
    apiCall("chartBoostShowMoreApps");
}

void QFGameAPI::show3rdPartyAd(const std::string& location, const std::string& extra) {
    // The wrapper's method has a different name from this operation; searching its code for
    // `show3rdPartyAd` will not lead there.
    apiCall("showAdvertisement", {location, extra});
}

std::optional<std::string> QFGameAPI::getFilePath(const std::string& fileName) {
    return apiCall("getFilePath", {fileName}).asText();
}

std::optional<std::string> QFGameAPI::getConfigVariable(const std::string& name) {
    return apiCall("getConfigVariable", {name}).asText();
}

void QFGameAPI::initPocketChange(const std::string& id) {
    apiCall("initPocketChange", {id});
}

void QFGameAPI::showRewardScreen() {
    apiCall("showRewardScreen");
}

void QFGameAPI::showShopScreen() {
    apiCall("showShopScreen");
}

void QFGameAPI::showMorePocketChangeGames() {
    apiCall("showMorePocketChangeGames");
}

void QFGameAPI::reportGameState(std::string_view gameState) {
    // Passed on as given: a text other than the `GAMESTATE` constants is not rejected here.
    apiCall("reportGameState", {gameState});
}

void QFGameAPI::showRewardsOverlay(const std::string& first, const std::string& second) {
    apiCall("showRewardsOverlay", {first, second});
}

void QFGameAPI::hideRewardsOverlay() {
    apiCall("hideRewardsOverlay");
}

} // namespace qfgameapi
