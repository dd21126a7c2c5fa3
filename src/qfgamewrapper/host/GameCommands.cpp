/*
 * Looks up a game's command by name in a constant table and runs the matching handler. Each
 * handler turns the command's positional arguments into calls on the host, its adverts, the game
 * services or the game data API. The handlers keep no state of their own; what they change lives
 * in the host and in the shared managers.
 */
#include "qfgamewrapper/host/GameCommands.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "qfgamewrapper/GameWrapper.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/RateBox.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/gameservices/LootsieService.h"
#include "qfgamewrapper/host/Contract.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

// Goes to the debug text and to the host's log, each with its own prefix, so a message can be told
// apart from the wrapper's own lines.
void logFromGame(const GameWrapper& host, const std::string& message) {
    textDebug("Log From API:" + message);
    host.log("API log:" + message);
}

void onGameReady(GameWrapper&, const GameCommand& command) {
    bridges::QFGameDataAPI::comboGameLoaded(command.gameId);
}

void onLog(GameWrapper& host, const GameCommand& command) {
    logFromGame(host, command.arguments.text(0));
}

// The text is logged whatever it says, and only two texts do more. "show3rdpartyad" appears in the
// host's log as "API log:Custom Command:show3rdpartyad" and then asks for an interstitial at
// "gameEndScreen".
void onCustomCommand(GameWrapper& host, const GameCommand& command) {
    const std::string text = command.arguments.text(0);
    trace("Custom Command:" + text);
    logFromGame(host, "Custom Command:" + text);
    if (text == "show3rdpartyad")
        host.adverts.showAdvertisement("gameEndScreen");
    else if (text == "incrementRateBox")
        RateBox::incrementEventCount();
}

void onChangeProfile(GameWrapper& host, const GameCommand&) {
    host.log("onChangeProfile function");
}

void onShowLeaderboard(GameWrapper& host, const GameCommand& command) {
    host.log("Show leaderboard command received for stat: " + command.arguments.text(0));
    GameServicesManager::getInstance().displayScoreboard(command.arguments.text(0));
}

void onOpenAppPurchasePage(GameWrapper& host, const GameCommand& command) {
    host.log(command.arguments.text(0));
    host.onOpenAppPurchasePage(command.arguments.text(0));
}

// The first two arguments are the advert's x and y, in that order.
void onShowAd(GameWrapper& host, const GameCommand& command) {
    host.adverts.showHouseAdvert({command.arguments[0].toNumber(), command.arguments[1].toNumber()});
}

void onShowNextAd(GameWrapper& host, const GameCommand&) {
    host.adverts.showNextAd();
}

void onRemoveAd(GameWrapper& host, const GameCommand&) {
    host.adverts.removeHouseAdvert();
}

// Only logs the stat. It reads the arguments at 0, 1 and 3; the one at 2 is left out of the line.
void onReceiveStat(GameWrapper& host, const GameCommand& command) {
    const Arguments& stat = command.arguments;
    host.log(
        fmt::format("Stat Received, Name:{} value:{} statType:{}", stat.text(0), stat.text(1), stat.text(3)));
}

// Stops the Lootsie timer, tells the game, then pauses the rewarded adverts. Both the service and
// the rewarded manager are optional, hence the null checks; the game is notified in either case.
void onRequestPause(GameWrapper& host, const GameCommand&) {
    if (auto* lootsie = GameServicesManager::getInstance().find<LootsieService>())
        lootsie->toggleTimer(false);
    host.notifyGame(CONTAINER_GAME_PAUSING);
    if (IRewardAdManager* rewards = QFGameWrapper::rewardAdManager())
        rewards->pause();
}

// Mirrors onRequestPause step by step, so a change to one usually needs its counterpart in the
// other.
void onRequestResume(GameWrapper& host, const GameCommand&) {
    if (auto* lootsie = GameServicesManager::getInstance().find<LootsieService>())
        lootsie->toggleTimer(true);
    host.notifyGame(CONTAINER_GAME_RESUMED);
    if (IRewardAdManager* rewards = QFGameWrapper::rewardAdManager())
        rewards->resume();
}

void onRequestQuit(GameWrapper& host, const GameCommand&) {
    bridges::QFGameDataAPI::unloadComboGame();
    host.log("Game Quit.");
}

// A new command needs a handler and a row here. A name without a row has no effect in the host.
constexpr std::pair<std::string_view, void (*)(GameWrapper&, const GameCommand&)> handlers[] = {
    {CMD_GAME_READY, onGameReady},
    {CMD_LOG, onLog},
    {CMD_CUSTOM_COMMAND, onCustomCommand},
    {CMD_CHANGE_PROFILE, onChangeProfile},
    {CMD_SHOW_LEADERBOARD, onShowLeaderboard},
    {CMD_OPEN_APP_PURCHASE_PAGE, onOpenAppPurchasePage},
    {CMD_SHOW_AD, onShowAd},
    {CMD_SHOW_NEXT_AD, onShowNextAd},
    {CMD_REMOVE_AD, onRemoveAd},
    {CMD_RECEIVE_STAT, onReceiveStat},
    {CMD_REQUEST_PAUSE_GAME, onRequestPause},
    {CMD_REQUEST_RESUME_GAME, onRequestResume},
    {CMD_REQUEST_QUIT_GAME, onRequestQuit},
};

} // namespace

// Names are compared by content. The loop goes on after a match, so two rows with the same name
// would both run, in table order.
void runGameCommand(GameWrapper& host, const GameCommand& command) {
    for (const auto& [name, handler] : handlers) {
        if (name == command.name)
            handler(host, command);
    }
}

} // namespace qfgamewrapper
