#pragma once

#include "qfgamewrapper/GameWrapper.h"
#include "qfgamewrapper/ui/TestHarness.h"

namespace qfgamewrapper {

/// Stands between the app and the game host, which it owns: pausing and resuming, the back key, the
/// more-games page and quitting.
class AppController : public platform::Owner {
public:
    AppController(platform::Stage& stage, const platform::Rect& screenRect, AppContext& context);
    virtual ~AppController() = default;

    /// The last step of start-up.
    virtual void start() {}

    void loadGame(const std::string& url) { gameWrapper.loadGame(url); }
    void notifyGame(std::string_view message) { gameWrapper.notifyGame(message); }
    void pauseGame();
    /// Unlike a return to the foreground, this is recorded for analytics.
    void resumeGame();
    void quitGame();
    void quitApp();

    /// An empty `baseAddress` stands for the context's.
    virtual void showMoreGames(const std::string& category = {}, const std::string& baseAddress = {});
    virtual void closeMoreGames();

    platform::Stage& stage;
    const platform::Rect screenRect;
    AppContext& context;
    LogFunction log;
    GameWrapper gameWrapper;
    bool isStageActive = true;
    bool showingMoreGames = false;

protected:
    /// Why a press of the back key is left to the controller.
    enum class BackKeyReason { NoGame, GameDeclines };

    virtual void onMainKeyDown(platform::KeyEvent& key);
    /// Gives true when the press has been used; otherwise it goes on to the platform, which closes the app.
    virtual bool onUnclaimedBackKey(BackKeyReason reason);
    virtual void onGameQuit() { quitGame(); }

private:
    void createTestingConsole();
    void simulateBackButton();
    bool handleBackKey();
    void onGameEvent(const std::string& command);

    void onDeactivate();
    void onActivate();
    void restoreOrientation();
    void showResumePanel();
    void resumeAfterDelay();
    void removeMoreGamesPage();

    TestHarness harness;
    /// The delayed resume; leaving again before it comes drops it, so the game is never resumed out of sight.
    platform::Owner pendingResume;
    platform::Weak<platform::Node> moreGamesShim;
    platform::Ref<platform::Node> resumeOverlaySprite;
};

} // namespace qfgamewrapper
