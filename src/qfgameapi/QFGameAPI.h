#pragma once

#include "platform/events/Signal.h"
#include "qfgameapi/CoinsAPI.h"
#include "qfgameapi/ConfigAPI.h"
#include "qfgameapi/GamedataAPI.h"
#include "qfgameapi/InsightsAPI.h"
#include "qfgameapi/ListenerContainer.h"
#include "qfgameapi/events/QFGameEvent.h"

namespace platform {
class ClassRegistry;
class Stage;
} // namespace platform

namespace qfgameapi {

/// The game's half of the contract with the wrapper, which shares no type with it. The game sends commands,
/// calls the wrapper's methods by name, and hears its messages as events; each is a plain synchronous call.
///
/// While its module is being constructed, a game calls `create`, adds its listeners and calls `gameReady`.
/// Without an instance, before `create` and after the wrapper's shutdown, every operation throws.
class QFGameAPI final : public platform::Object {
    struct Key {};

public:
    using Listener = std::function<void(const QFGameEvent&)>;

    static constexpr std::string_view VERSION = "0.2";

    static constexpr std::string_view STAT_TYPE_MIN = "min";
    static constexpr std::string_view STAT_TYPE_MAX = "max";
    static constexpr std::string_view STAT_TYPE_REPLACE = "replace";

    static constexpr std::string_view GAMESTATE_MAIN_MENU = "main_menu";
    static constexpr std::string_view GAMESTATE_LEVEL_SELECT = "level_select";
    static constexpr std::string_view GAMESTATE_PLAYING = "playing";
    static constexpr std::string_view GAMESTATE_LEVEL_END = "level_end";
    static constexpr std::string_view GAMESTATE_GAME_END = "game_end";

    /// Puts the class object through which the wrapper reaches the API into `classes`. A game library's entry
    /// point calls it.
    static void registerClass(platform::ClassRegistry& classes);

    /// Throws when there is an instance already.
    static QFGameAPI& create(platform::Stage* stage, std::string gameId);
    static QFGameAPI& getInstance();
    /// Only `create` has the key.
    QFGameAPI(Key, platform::Stage* stage, std::string gameId);

    // The wrapper has written these by the time of `CONTAINER_READY`.
    static std::string platform();
    static std::string playerName();
    static const ConfigAPI& config();
    /// The game host, for those of its methods that have no operation here; null before the hand-over.
    static platform::Ref<platform::DynamicObject> wrapperAPI();

    /// A game that sets it gets the back key as `USER_PRESSED_BACK_BUTTON`.
    static void setGameHandlesBackButton(bool handles);

    static GamedataAPI gamedata() { return {}; }
    static CoinsAPI coins() { return {}; }
    static InsightsAPI insights() { return {}; }

    /// The game's half of the handshake. Messages that come before it are dropped.
    static void gameReady();
    bool isContainerReady() const;

    /// Higher priorities hear an event first.
    static ListenerId addEventListener(platform::Owner& owner, std::string_view type, Listener listener,
                                       int priority = 0);
    void removeEventListener(std::string_view type, ListenerId listener);
    /// Ends the listener and leaves its record in `activeListeners`.
    void removeSuperListener(std::string_view type, ListenerId listener);

    // Commands. They throw before `CONTAINER_READY`, and the wrapper has acted when they return.
    static void log(const std::string& message);
    static void changeProfile();
    static void showAd(double x, double y);
    static void removeAd();
    static void showNextAd();
    static void openAppPurchasePage(const std::string& packageName);
    static void customCommand(const std::string& text);
    static void requestPause();
    static void requestResume();
    static void showMoreGames();
    /// The module has been unloaded when this returns; its objects last until the event in progress ends.
    static void requestQuit();
    static void setFrameRate(double rate);
    static void setStageQuality(const std::string& quality);
    void openAppPurchagePage(const std::string& packageName);
    void showLeaderboard(const std::string& name);
    /// Throws unless `type` is one of the three `STAT_TYPE`s.
    void submitStat(const std::string& name, int value, bool showLeaderboard = true,
                    std::string_view type = STAT_TYPE_MAX);

    // Calls by name. Where the wrapper gives no answer, a question reads as false or as absent.
    static bool isPackageInstalled(const std::string& packageId);
    static bool usingGameServices();
    static std::optional<std::string> getGameServicesName();
    static void displayScoreboard(const std::string& scoreboardId);
    static void hideScoreboard();
    static void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
    static void grantAchievement(const std::string& achievementId);
    static void showAchievements();
    static bool hasAchievement(const std::string& achievementId);
    static void initChartBoost(const std::string& appId, const std::string& appSignature);
    static void chartBoostShowInterstitial(const std::string& location = {});
    static void chartBoostShowMoreApps();
    static void show3rdPartyAd(const std::string& location = {}, const std::string& extra = {});
    static std::optional<std::string> getFilePath(const std::string& fileName);
    static std::optional<std::string> getConfigVariable(const std::string& name);
    static void initPocketChange(const std::string& id);
    static void showRewardScreen();
    static void showShopScreen();
    static void showMorePocketChangeGames();
    static void reportGameState(std::string_view gameState);
    static void showRewardsOverlay(const std::string& first, const std::string& second);
    static void hideRewardsOverlay();

    /// Gives null when the wrapper is not there yet, lacks the method, or fails in it; a failure is reported
    /// to the wrapper's log.
    static platform::Value apiCall(const std::string& name, const platform::ValueList& arguments = {});

    const platform::Weak<platform::Stage> stage;
    const std::string gameId;
    std::vector<ListenerContainer> activeListeners;

private:
    // The wrapper's entries.
    static void containerReady(const platform::Value& callback);
    static void onContainerMessage(const std::string& message, const platform::ValueList& arguments);
    static void dispose();

    static void send(const std::string& command, platform::ValueList arguments = {});
    static void containerDispatch(const std::string& command, const std::string& gameId,
                                  platform::ValueList arguments);
    void completeHandshake();
    void dispatchEvent(std::string_view type);

    std::map<std::string, platform::Signal<const QFGameEvent&>, std::less<>> listeners;
    int listenersAdded = 0;
};

} // namespace qfgameapi
