/*
 * Turns game events into SessionM SDK calls and decides when an unclaimed reward may interrupt the
 * player. create checks for the extension first; the constructor then starts the session and
 * registers the status handlers. Those handlers keep rewardsClosed up to date, and through
 * ignoresRewards that count governs both the presentation of rewards in grantAchievement and the
 * answer of disableAds. The main menu is not bound by it: a waiting reward is opened there
 * whatever the count.
 */
#include "qfgamewrapper/gameservices/SessionMService.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/ui/Panels.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

// The comparison is strictly greater, so two closes still let rewards appear and the third, 3 > 2,
// stops them.
constexpr int toleratedCloses = 2;

constexpr std::pair<const char*, const char*> loggedEvents[] = {
    {"sessionStateChanged", "Session state updated: "}, {"unclaimedAchievement", "Unclaimed achievement: "},
    {"activityDismissed", "Activity dismissed"},        {"activityPresented", "Activity presented"},
    {"activityUnavailable", "Activity unavailable"},
};

void note(const std::string& line) {
    textDebug("SessionM: " + line);
}

} // namespace

Ref<SessionMService> SessionMService::create() {
    note("Checking for support.");
    if (ExtensionContext::isAvailable(extensionId))
        return make<SessionMService>();
    note(" is not supported on this platform!");
    return nullptr;
}

SessionMService::SessionMService() {
    storeButton->click.connect(*this, [this] { openStore(); });
    sdk.call("startSession", {ALSettings::getSetting("sem")});
    note("Supported, using version: " + sdk.call("getSDKVersion").toText());
    listen();
}

void SessionMService::listen() {
    // The handler copies the pointer to the text, which is a literal and so outlives this loop.
    for (const auto& event : loggedEvents)
        sdk.onStatus(event.first,
                     [line = event.second](const Value& detail) { note(line + detail.toText()); });
    sdk.onStatus("userUpdated", [](const Value& user) {
        note(fmt::format("User updated: {} mPOINTS, {} unclaimed achievement(s)",
                         user["pointBalance"].toInt(), user["unclaimedAchievementCount"].toInt()));
    });
    sdk.onStatus("userAction", [this](const Value& action) { onUserAction(action); });
}

void SessionMService::onUserAction(const Value& action) {
    note("User action: " + action.toText());
    if (action.textView() == "ACHIEVEMENT_DISMISSED") {
        note("User closed achievement without claiming it.");
        note("Skipped rewards:" + std::to_string(++rewardsClosed));
    } else if (action.textView() == "ACHIEVEMENT_ENGAGED") {
        note("User claimed achievement.  Ressetting close count.");
        rewardsClosed = 0;
    }
}

bool SessionMService::ignoresRewards() const {
    return rewardsClosed > toleratedCloses;
}

bool SessionMService::disableAds() {
    // Once the player ignores rewards the SDK is not even asked, and this service no longer holds
    // interstitials back.
    if (ignoresRewards() || !sdk.call("shouldDisplayBadge").toBoolean())
        return false;
    note("is telling game to skip the ad");
    return true;
}

void SessionMService::receiveGameState(const std::string& gameState) {
    note("received game state: " + gameState);
    if (showOnMainMenuOnly(storeButton, gameState))
        greetOnMainMenu();
}

void SessionMService::greetOnMainMenu() {
    const int count = sdk.call("getUser")["unclaimedAchievementCount"].toInt();
    storeButton->setCount(count);
    note(fmt::format("user has unclaimed achievements:{}", count));
    // The count feeds only the button and the log; whether a reward map comes back decides between
    // the activity and the advert.
    if (sdk.call("getUnclaimedAchievement").isMap()) {
        note(fmt::format("Found {} unclaimed achievements.", count));
        sdk.call("openActivity", {"ACHIEVEMENT"});
    } else {
        note("No unclaimed achievements. Showing an ad instead.");
        GameServicesManager::getInstance().forcedAdRequested.emit("main_menu");
    }
}

void SessionMService::openStore() {
    storeButton->setCount(0);
    // Opening the store wipes out earlier closes, so even after three of them grantAchievement can
    // present rewards again.
    rewardsClosed = 0;
    sdk.call("openActivity", {"PORTAL"});
}

void SessionMService::grantAchievement(const std::string& achievementId) {
    // This id is dropped before it reaches the SDK, so it neither logs an action nor presents a
    // reward.
    if (achievementId == "levelCompleted")
        return;
    textDebug("SessionM logging action:" + achievementId);
    sdk.call("logAction", {achievementId});
    const Value reward = sdk.call("getUnclaimedAchievement");
    if (!reward.isMap())
        return note("No unclaimed achievements.");
    note(fmt::format("Found unclaimed achievement. Action:{} isCustom:{} message:{}",
                     reward["action"].textView(), reward["isCustom"].toBoolean(),
                     reward["message"].textView()));
    // By now the action is already logged with the SDK; ignoring rewards suppresses only the
    // activity.
    if (ignoresRewards())
        return note("The user isn't claiming rewards so we will stop showing during game play.");
    note("Presenting rewards to player.");
    sdk.call("openActivity", {"ACHIEVEMENT"});
}

} // namespace qfgamewrapper
