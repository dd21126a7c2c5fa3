#pragma once

#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/DailyLevelUpdater.h"
#include "qfgamewrapper/launcher/Launcher.h"

namespace qfgamewrapper {

/// Runs a multi-game build: the launcher starts a game, and the player comes back to it when that quits.
class MultiAppController final : public AppController {
public:
    MultiAppController(platform::Stage& stage, const platform::Rect& screenRect, AppContext& context);

    void start() override;

    void hidePicker();
    void showPicker();
    void showMoreGames(const std::string& category = {}, const std::string& baseAddress = {}) override;
    void closeMoreGames() override;
    void showMoreGamesCategory(const std::string& category) { showMoreGames(category); }
    /// Unlike the host's, this opens only the pages that the context lists.
    void onOpenAppPurchasePage(const std::string& packageName);
    /// Ends the launcher's house adverts for good; a page that is shown again makes new ones.
    void shutDownAd() { launcher->adverts.shutDownAd(); }

private:
    void updateThenStart();
    void startItUp();
    bool onUnclaimedBackKey(BackKeyReason reason) override;
    void onGameQuit() override;

    /// Off the stage while a game runs.
    platform::Ref<Launcher> launcher;
    std::optional<DailyLevelUpdater> updater;
};

} // namespace qfgamewrapper
