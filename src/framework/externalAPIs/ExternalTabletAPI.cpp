/*
 * Ties the game's life to the wrapper around it. The constructor creates the wrapper's API,
 * subscribes to its events and then announces the game. Nothing starts until the container reports
 * ready: then variables are copied and the preloader is asked to start the game, at once if it has
 * loaded, otherwise from a repeating timer. Later events pause, resume or silence the game, or
 * refresh the platform and the player's name.
 */
#include "framework/externalAPIs/ExternalTabletAPI.h"

#include "framework/GameState.h"
#include "framework/Preloader.h"
#include "framework/core/ActionManager.h"
#include "framework/externalAPIs/TabletCommands.h"
#include "framework/playerUnique/DataXML.h"
#include "qfgameapi/QFGameAPI.h"

namespace framework {

using namespace platform;
using qfgameapi::QFGameAPI;
using qfgameapi::QFGameEvent;

namespace {

// 10,000 checks at 100 ms make 1,000 seconds, so the wait for the game's loading lasts just under
// 17 minutes.
constexpr double gameCheckIntervalMs = 100;
constexpr int maxGameChecks = 10'000;

// A game of this width is centred on a screen that is 1024 wide.
constexpr double narrowGameWidth = 800;
// Half of the spare width: (1024 - 800) / 2 = 112.
constexpr double narrowGameShift = 112;

void copyPlatform() {
    GameState::set("platform", QFGameAPI::platform());
}

void copyPlayerName() {
    GameState::vars().playerName = QFGameAPI::playerName();
}

void copyWrapperConfiguration() {
    // A variable for which the wrapper has no answer keeps the value that the game already gave
    // it.
    for (const char* name : {"showLanternfall", "showBrackwood", "showGiftizButtons"}) {
        if (const auto answer = QFGameAPI::getConfigVariable(name))
            GameState::set(name, *answer);
    }
    const qfgameapi::ConfigAPI& config = QFGameAPI::config();
    GameState::set("showLeaderboardButtons", Value(config.showLeaderboardButtons).toText());
    GameState::set("showMoreGamesButtons", Value(config.showMoreGamesButtons).toText());
    GameState::set("showQuitButtons", Value(config.showQuitButtons).toText());
}

// The saving is done here; the handler for quitting only stops the sound.
void onGamePausing() {
    GameState::saveOnLeaving();
    ActionManager::doAction("pauseGame;stopMusic;stopSounds");
}

} // namespace

ExternalTabletAPI::ExternalTabletAPI(Node& root) : gameCheckTimer(gameCheckIntervalMs, maxGameChecks) {
    GameState::vars().allowResize = false;
    if (GameState::vars().nativeGameWidth == narrowGameWidth)
        root.setX(root.x() + narrowGameShift);
    // The result can be ignored, because a successful start stops the timer itself.
    gameCheckTimer.ticked.connect(*this, [this] { startGameIfLoaded(); });

    QFGameAPI::create(root.stage(), "com.quillfen." + DataXML::gameName());
    // Listening comes before `gameReady`, so that a container that answers at once is still heard.
    listenToWrapper();
    QFGameAPI::gameReady();
}

void ExternalTabletAPI::listenToWrapper() {
    // Drops the event object, so that plain functions and lambdas without parameters can serve as
    // handlers.
    const auto on = [this](std::string_view type, auto react) {
        QFGameAPI::addEventListener(*this, type, [react](const QFGameEvent&) { react(); });
    };
    on(QFGameEvent::CONTAINER_READY, [this] { onApiReady(); });
    on(QFGameEvent::GAME_PAUSING, onGamePausing);
    // Play stays paused until the player presses a button that resumes it.
    on(QFGameEvent::GAME_RESUMED, [] { ActionManager::doAction("resumeGame;resumeMusic"); });
    on(QFGameEvent::GAME_QUITTING, [] { ActionManager::doAction("stopMusic;stopSounds"); });
    on(QFGameEvent::SETTING_PLATFORM, copyPlatform);
    on(QFGameEvent::PROFILE_CHANGED, copyPlayerName);
}

void ExternalTabletAPI::onApiReady() {
    apiReady = true;
    copyPlayerName();
    copyPlatform();
    GameState::vars().cheatsOn = "false";
    if (GameState::vars().showStartAd.isTrue())
        show3rdPartyAd("");
    // The timer is needed only if the game is still loading when the container becomes ready.
    if (!startGameIfLoaded())
        gameCheckTimer.start();
    copyWrapperConfiguration();
}

bool ExternalTabletAPI::startGameIfLoaded() {
    Preloader* preloader = Preloader::REFERENCE();
    if (!preloader || !preloader->gameLoaded())
        return false;
    // Stopped before the start, so that no later tick can start the game a second time.
    gameCheckTimer.stop();
    preloader->startup();
    return true;
}

void ExternalTabletAPI::doAction(const ExternalCommand& command) {
    runTabletCommand(command);
}

std::optional<std::string> ExternalTabletAPI::resolveUpdatePath(const std::string& path) {
    // Until the container is ready the path goes back unchanged, so files asked for earlier come
    // from their usual place.
    return apiReady ? QFGameAPI::getFilePath(path) : path;
}

void ExternalTabletAPI::submitScore(double score, const std::string& board) {
    QFGameAPI::submitScore(board, score, "");
}

void ExternalTabletAPI::show3rdPartyAd(const std::string& location) {
    QFGameAPI::show3rdPartyAd(location);
}

} // namespace framework
