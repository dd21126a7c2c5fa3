/*
 * Ties the app's activation, the back key and the game's own requests to the game host. Signals
 * from the application and the stage come in here and go on to the game as container messages
 * through gameWrapper, while commands from the game come back through its signaller to
 * onGameEvent(). Two flags steer this: isStageActive lets one pause and one resume through for
 * each absence, and showingMoreGames gives the back key to the more-games page while that is open.
 */
#include "qfgamewrapper/AppController.h"

#include "platform/Application.h"
#include "platform/events/Schedule.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/MoreGamesShim.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/adservices/networks/HualeAd.h"
#include "qfgamewrapper/host/Contract.h"
#include "qfgamewrapper/overlays/OverlayManager.h"
#include "qfgamewrapper/tracking/TrackingManager.h"
#include "qfgamewrapper/ui/InlineCommand.h"
#include "qfgamewrapper/ui/ResumePanel.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double resumeDelayMs = 250;
constexpr auto resumeLine = "sending resume commmand to game";

} // namespace

// gameWrapper receives *this while the controller is still being built. Members declared after it,
// such as isStageActive and harness, do not exist yet, so its constructor may keep the reference
// but must not use them.
AppController::AppController(Stage& stage, const Rect& screenRect, AppContext& context)
    : stage(stage), screenRect(screenRect), context(context), gameWrapper(stage, screenRect, context, *this) {
    gameWrapper.signaller.bind(*this, [this](const std::string& command) { onGameEvent(command); });
    if (context.testing)
        createTestingConsole();
    Application::current().activated.connect(*this, [this] { onActivate(); });
    Application::current().deactivated.connect(*this, [this] { onDeactivate(); });
    stage.keyDown.connect(*this, [this](KeyEvent& key) { onMainKeyDown(key); });
}

void AppController::createTestingConsole() {
    harness.createConsole(
        {InlineCommand::of("Simulate Back Button", *this, [this] { simulateBackButton(); })});
    log =
        LogFunction({*this, [this](const std::string& message, int level) { harness.log(message, level); }});
    // Has to follow the assignment above, or the game host would be handed the log as it was
    // before the console existed.
    gameWrapper.log = log;
}

// Other commands are ignored. Both branches end in virtual methods, so a subclass can replace what
// the game's request does.
void AppController::onGameEvent(const std::string& command) {
    if (command == CMD_REQUEST_SHOW_MORE_GAMES)
        showMoreGames();
    else if (command == CMD_REQUEST_QUIT_GAME)
        onGameQuit();
}

void AppController::pauseGame() {
    TrackingManager::trackCustomEvent("GameDeactivate");
    gameWrapper.installedApps.checkForPackages = true;
    notifyGame(CONTAINER_GAME_PAUSING);
}

void AppController::resumeGame() {
    TrackingManager::trackCustomEvent("GameReactivate");
    notifyGame(CONTAINER_GAME_RESUMED);
}

void AppController::quitGame() {
    textDebug("quitGame");
    gameWrapper.shutdownGame();
}

void AppController::quitApp() {
    TrackingManager::trackCustomEvent("GameQuit");
    // The quit event is recorded first so that it still belongs to the session that ends here, and
    // the exit comes last.
    TrackingManager::endSession();
    Application::current().exit();
}

void AppController::showMoreGames(const std::string&, const std::string& baseAddress) {
    // When this opens a page, nothing below happens: the flag stays as it was, the game gets no
    // message, and the back key is not claimed for that page.
    if (HualeAd::openMoreGamesPage())
        return;
    // A second page over the first would leave that one with no way to close.
    removeMoreGamesPage();
    showingMoreGames = true;
    const Command close = InlineCommand::of("Close", *this, [this] { closeMoreGames(); });
    // The stage holds the page and this is only a weak reference, so removeMoreGamesPage() must
    // test it before use.
    moreGamesShim = stage
                        .add<MoreGamesShim>(Rect::of(stage.size()), close, context,
                                            ALSettings::applicationId(), baseAddress)
                        .get();
    notifyGame(CONTAINER_MORE_GAMES_SHOWING);
    gameWrapper.reportGameState("more_games");
}

// Reached from the page's Close command and from the back key. The flag is cleared as well as the
// page removed, since handleBackKey() goes by the flag alone and would otherwise swallow the next
// press.
void AppController::closeMoreGames() {
    showingMoreGames = false;
    removeMoreGamesPage();
    notifyGame(CONTAINER_MORE_GAMES_DISMISSED);
    gameWrapper.reportGameState("main_menu");
}

void AppController::removeMoreGamesPage() {
    if (moreGamesShim)
        moreGamesShim->removeFromParent();
}

void AppController::onDeactivate() {
    // Comes before the test below, so a waiting resume is dropped in any case. If the player
    // returns and leaves again after 100 ms, the resume due at 250 ms never runs and the game gets
    // a new pause.
    pendingResume.cancelCallbacks();
    if (!std::exchange(isStageActive, false))
        return;
    log("sending pause command to game");
    pauseGame();
}

void AppController::onActivate() {
    // The flag starts as true, so an activation signal during start-up sends no resume. A repeated
    // signal stops here as well.
    if (std::exchange(isStageActive, true))
        return;
    restoreOrientation();
    if (context.wrapperTapToResume && stageScaling() != StageScaling::NoScaleForced)
        showResumePanel();
    else
        resumeAfterDelay();
}

void AppController::restoreOrientation() {
    Application& app = Application::current();
    if (!app.supportsOrientationChange())
        return;
    textDebug("On resume.  Stage Orientation:" + app.orientation());
    const std::string& initial = QFGameWrapper::instance().initialOrientation;
    if (app.orientation() != initial) {
        textDebug("Setting Orientation to Deafult:" + initial);
        app.setOrientation(initial);
    }
}

void AppController::showResumePanel() {
    log("showing 'tap to resume' overlay");
    // Built on first use and then kept, so its click handler is connected once however often the
    // panel is shown.
    if (!resumeOverlaySprite) {
        resumeOverlaySprite = make<ResumePanel>(canvasSize());
        resumeOverlaySprite->click.connect(*this, [this] {
            log(resumeLine);
            resumeOverlaySprite->removeFromParent();
            notifyGame(CONTAINER_GAME_RESUMED);
        });
    }
    stage.addChild(resumeOverlaySprite);
}

void AppController::resumeAfterDelay() {
    textDebug(resumeLine);
    // Owned by pendingResume and not by the controller itself: cancelling the controller's own
    // callbacks would also drop its activation and key connections.
    afterMs(pendingResume, resumeDelayMs, [this] {
        notifyGame(CONTAINER_GAME_RESUMED);
        OverlayManager::onActivate();
    });
}

// Calls the key handler directly instead of going through the stage, so the made-up press takes
// the same decisions as a real one but never reaches the platform.
void AppController::simulateBackButton() {
    log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.");
    KeyEvent key;
    key.keyCode = keys::back;
    onMainKeyDown(key);
}

void AppController::onMainKeyDown(KeyEvent& key) {
    if (key.keyCode != keys::back)
        return;
    textDebug("Back Button Pressed:" + std::to_string(key.keyCode));
    // A press that nobody used must stay unmarked, because marking it would keep the platform from
    // acting on it.
    if (handleBackKey()) {
        key.preventDefault();
        key.stopImmediatePropagation();
    }
}

// Asks in a fixed order: the more-games page first, then the game. True means that the press has
// been used up.
bool AppController::handleBackKey() {
    if (showingMoreGames) {
        closeMoreGames();
        return true;
    }
    if (!gameWrapper.apiProxy())
        return onUnclaimedBackKey(BackKeyReason::NoGame);
    // There are three answers. No value means the game never stated a choice, and the press passes
    // on without onUnclaimedBackKey(); false goes to that method as GameDeclines; true sends the
    // press to the game.
    const std::optional<bool> gameHandlesIt = gameWrapper.apiProxy()->gameHandlesBackButton();
    if (!gameHandlesIt)
        return false;
    textDebug("API has game handles back button variable");
    if (!*gameHandlesIt)
        return onUnclaimedBackKey(BackKeyReason::GameDeclines);
    textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
    notifyGame(CONTAINER_USER_PRESSED_BACK_BUTTON);
    return true;
}

// The idle mode is reset just when the game declines, not when there is no game. An override that
// still wants this has to call it.
bool AppController::onUnclaimedBackKey(BackKeyReason reason) {
    if (reason == BackKeyReason::GameDeclines) {
        textDebug("Game is not handling handling back button events.");
        Application::current().setIdleMode(IdleMode::Normal);
    }
    return false;
}

} // namespace qfgamewrapper
