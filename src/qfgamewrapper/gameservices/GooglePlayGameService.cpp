/*
 * Relays scoreboard, score and achievement requests to Google Play games through the extension
 * bridge. The sub-settings of "goo" translate the game's ids, and a request whose id has no
 * translation is logged and not sent. The constructor creates the service, installs the status
 * handlers and starts the sign-in, whose result arrives later as an event. The flag "supported"
 * ties this together: initialize turns it on, a failed sign-in turns it off, and requests consult
 * it through supports.
 */
#include "qfgamewrapper/gameservices/GooglePlayGameService.h"

#include "platform/base/Numbers.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/host/Contract.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

/// Logs `heading` and what `name` maps to.
std::optional<std::string> mapToGoogle(const std::string& heading, const std::string& name) {
    auto id = ALSettings::getSubSetting("goo", name);
    textDebug(heading + name + " which maps to:" + id.value_or("null") + " on google.");
    return id;
}

void reportScoreOutcome(const std::string& handler, std::string_view message) {
    textDebug("GooglePlayGameServices::" + handler);
    // There may be no controller, and then the outcome is only logged.
    if (AppController* controller = QFGameWrapper::appController())
        controller->notifyGame(message);
}

} // namespace

GooglePlayGameService::GooglePlayGameService() {
    textDebug("Creating GooglePlay Game Service");
    initialize();
}

void GooglePlayGameService::initialize() {
    // The flag is set on the first call whatever follows, so a later call neither creates the
    // service nor adds the handlers twice.
    if (std::exchange(initialized, true))
        return;
    if (!games.context())
        return textDebug("GooglePlay Service Not Supported");
    textDebug("Initializing Google Game Service");
    games.call("create");
    textDebug("Done");
    supported = true;
    // The handlers go in before the sign-in starts, so that its result cannot arrive unheard.
    listen();
    games.call("signIn");
}

void GooglePlayGameService::listen() {
    games.onStatus("signInSucceeded",
                   [](const Value&) { textDebug("player signed in – ready to use google games services!"); });
    games.onStatus("signInFailed", [this](const Value&) {
        textDebug("something went wrong signing into GooglePlay Services.");
        // From here supports refuses requests, which are then logged and dropped.
        supported = false;
    });
    games.onStatus("submitScoreSucceeded",
                   [](const Value&) { reportScoreOutcome("onScoreSuccess", CMD_SCORE_SUBMIT_SUCCESS); });
    games.onStatus("submitScoreFailed",
                   [](const Value&) { reportScoreOutcome("onScoreFailed", CMD_SCORE_SUBMIT_FAILED); });
}

bool GooglePlayGameService::isSignedOut() {
    // Without a context there is nothing to ask, and the answer is no. Callers then go on to
    // supports, which refuses, instead of trying to sign in.
    return games.context() && !games.call("isSignedIn").toBoolean();
}

bool GooglePlayGameService::supports(const std::string& operation) const {
    if (!supported)
        textDebug(operation + ", but GooglePlay service is not supported");
    return supported;
}

void GooglePlayGameService::displayScoreboard(const std::string& scoreboardId) {
    textDebug("Showing Leaderboard:" + scoreboardId);
    if (isSignedOut()) {
        // The request only starts the sign-in. The board is not opened afterwards, so the player
        // has to ask again.
        games.call("signIn");
    } else if (supports("DisplayScoreboard")) {
        if (const auto id = mapToGoogle("Showing leaderboardId of:", scoreboardId))
            games.call("showLeaderboard", {*id});
    }
}

void GooglePlayGameService::submitScore(const std::string& scoreboardId, double score, const std::string&) {
    // Mapped before the checks, so that the log shows the score and its id even when nothing is
    // sent.
    const auto id = mapToGoogle("Score of:" + formatNumber(score) + " leaderboardId of:", scoreboardId);
    if (isSignedOut()) {
        textDebug("Submit Score, but GooglePlay service not signed in");
        // This starts a sign-in but does not keep the score for later.
        games.call("signIn");
    } else if (supports("Submit Score") && id) {
        // This only hands the score over. Whether it was accepted comes later, through the two
        // submitScore events, which notify the game.
        games.call("submitScore", {*id, score});
        textDebug("GooglePlayGameServices:  Score submitted");
    }
}

void GooglePlayGameService::displayAchievements() {
    if (supports("DisplayAchievements"))
        games.call("showAchievements");
}

void GooglePlayGameService::grantAchievement(const std::string& achievementId) {
    if (!supports("Grant Achievement"))
        return;
    // An achievement without a translation ends here, with the "null" mapping in the log as its
    // only trace.
    if (const auto id = mapToGoogle("AchievementId of:", achievementId))
        games.call("unlockAchievement", {*id});
}

} // namespace qfgamewrapper
