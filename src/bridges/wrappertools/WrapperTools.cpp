#include "bridges/wrappertools/WrapperTools.h"

#include "bridges/ExtensionBridge.h"
#include "bridges/wrappertools/Adler.h"
#include "bridges/wrappertools/CRC32.h"
#include "bridges/wrappertools/UniqueID.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

namespace bridges {

using namespace platform;

namespace {

constexpr std::size_t shortestPackageRow = 10;

constexpr std::pair<std::string_view, std::string_view> gameCircleEvents[] = {
    {"qfGameCircleInitError", "GameCircle Init Error Event: "},
    {"qfGameCircleReady", "GameCircle Ready Event: "},
    {"qfScoreSubmitError", "GameCircle Score Submit Error Event: "},
    {"qfScoreSubmit", "GameCircle Score Submit Event: "},
};

struct ToolsBridge : ExtensionBridge {
    ToolsBridge() : ExtensionBridge(WrapperTools::extensionId, "WrapperTools") {}

    void listenOnce(Handle& connection, void (*listener)(const StatusEvent&)) {
        if (context() && !connection.active())
            connection = context()->status.connect(*this, listener);
    }

    Handle gameCircleListener;
    Handle chartBoostListener;
};

ToolsBridge& bridge() {
    return statics<ToolsBridge>();
}

bool tracedCall(const std::string& function, const ValueList& arguments = {}) {
    trace("[WrapperTools] Call " + function);
    return bridge().tryCall(function, arguments).has_value();
}

void onGameCircleEvent(const StatusEvent& event) {
    for (const auto& [code, heading] : gameCircleEvents) {
        if (event.code == code) {
            WrapperTools::logDebug("WrapperToolsLib", fmt::format(R"({}[StatusEvent code="{}" level="{}"])",
                                                                  heading, event.code, event.level));
        }
    }
}

void onStatus(const StatusEvent& event) {
    WrapperTools::logDebug("EVENT", event.code);
}

double mouseCoordinate(const std::string& function) {
    const Value answer = bridge().tryCall(function).value_or(-1);
    return answer.isNumber() ? answer.toNumber() : 0;
}

} // namespace

std::string WrapperTools::getLocaleCountry() {
    return bridge().context() ? bridge().call("getLocaleCountry").asText().value_or("") : "";
}

std::string WrapperTools::getDeviceID() {
    const auto androidId = bridge().tryCall("getAndroidID").value_or(nullptr).asText();
    return hash(androidId ? *androidId : getUniqueID());
}

std::string WrapperTools::getAndroidID() {
    trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

std::string WrapperTools::hash(std::string_view text) {
    CRC32 crc;
    crc.writeString(text);
    return fmt::format("{:08X}-{:08X}", crc.getValue(), Adler::stringChecksum(text));
}

void WrapperTools::logDebug(const std::string& tag, const std::string& message) {
    bridge().tryCall("logDebug", {tag, message});
}

void WrapperTools::logError(const std::string& tag, const std::string& message) {
    bridge().tryCall("logError", {tag, message});
}

void WrapperTools::makeToast(const std::string& text) {
    bridge().tryCall("makeToast", {text});
}

void WrapperTools::launchNabiStore(const std::string& appId) {
    bridge().tryCall("launchNabiStore", {appId});
}

void WrapperTools::initGameCircle() {
    bridge().listenOnce(bridge().gameCircleListener, onGameCircleEvent);
    bridge().tryCall("initGameCircle");
}

void WrapperTools::submitGameCircleScore(const std::string& scoreboardId, int score,
                                         const std::string& userData) {
    bridge().tryCall("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(const std::string& scoreboardId) {
    tracedCall("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(const std::string& achievementId, double progress) {
    tracedCall("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() {
    tracedCall("showGameCircleAchievements");
}

void WrapperTools::initPocketChange(const std::string& appId) {
    tracedCall("initPocketChange", {appId});
}

void WrapperTools::initPocketChangeInTestMode(const std::string& appId) {
    tracedCall("initPocketChangeInTestMode", {appId});
}

void WrapperTools::showPocketChangeRewards() {
    tracedCall("showPocketChangeRewards");
}

void WrapperTools::showPocketChangeShop() {
    tracedCall("showPocketChangeShop");
}

void WrapperTools::initChartBoost(const std::string& appId, const std::string& appSignature) {
    bridge().listenOnce(bridge().chartBoostListener, onStatus);
    tracedCall("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(const std::string& name) {
    logDebug("WrapperTools", "chartBoostShowInterstitial");
    if (!tracedCall("chartBoostShowInterstitial", name.empty() ? ValueList() : ValueList{name}))
        logDebug("WrapperTools", "chartBoostShowInterstitial Error");
}

void WrapperTools::chartBoostShowMoreApps() {
    tracedCall("chartBoostShowMoreApps");
}

void WrapperTools::initMouseEvents() {
    bridge().tryCall("initMouseEvents");
}

double WrapperTools::getMouseX() {
    return mouseCoordinate("getMouseX");
}

double WrapperTools::getMouseY() {
    return mouseCoordinate("getMouseY");
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() {
    if (!bridge().context())
        return std::nullopt;
    const auto rows = bridge().call("getInstalledPackages").asText();
    if (!rows)
        throw Error("the list of installed packages is no text");
    std::vector<PackageInfo> packages;
    for (const std::string& row : split(*rows, "\n")) {
        if (characterCount(row) >= shortestPackageRow)
            packages.push_back(PackageInfo::parseFromTabbedRow(row));
    }
    return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() {
    const auto packages = getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<std::string> ids;
    std::ranges::transform(*packages, std::back_inserter(ids), &PackageInfo::packageId);
    return ids;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageLabels() {
    const auto packages = getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<std::string> labels;
    for (const PackageInfo& package : *packages) {
        if (package.label && !package.label->empty())
            labels.push_back(*package.label);
    }
    return labels;
}

} // namespace bridges
