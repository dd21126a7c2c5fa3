/*
 * Switches the stage between the launcher and the game it starts. After a short wait and an
 * optional update of the daily levels, the launcher goes on the stage; hidePicker takes it off for
 * a game, and onGameQuit brings it back. Whether the launcher is on the stage is how the other
 * methods tell that no game is running, for instance when the back key is pressed.
 */
#include "qfgamewrapper/MultiAppController.h"

#include "platform/events/Schedule.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/host/StorePages.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double startDelayMs = 500;
constexpr auto dailyLevelKey = "lnf";

} // namespace

MultiAppController::MultiAppController(Stage& stage, const Rect& screenRect, AppContext& context)
    : AppController(stage, screenRect, context), launcher(make<Launcher>(*this)) {
    // A failed load is treated like a game that quits, so the player lands in the launcher again.
    gameWrapper.loadFailed.connect(*this, [this] { onGameQuit(); });
}

void MultiAppController::start() {
    textDebug("starting wait timer");
    afterMs(*this, startDelayMs, [this] { updateThenStart(); });
}

void MultiAppController::updateThenStart() {
    // With the "dup" setting the launcher waits for the updater's callback; without it the start
    // is immediate.
    if (ALSettings::has("dup"))
        updater.emplace(stage, dailyLevelKey, Callback<void()>(*this, [this] { startItUp(); }));
    else
        startItUp();
}

void MultiAppController::startItUp() {
    stage.addChildAt(launcher, 0);
    launcher->open();
}

void MultiAppController::hidePicker() {
    log("hiding picker");
    // The launcher object is kept, with its adverts and news feed merely hidden, so showPicker can
    // restore them.
    launcher->removeFromParent();
    launcher->adverts.hide();
    launcher->newsFeed.hide();
}

void MultiAppController::showPicker() {
    textDebug("showing picker");
    textDebug(fmt::format("Stage scaling mode is:{}", toString(stage.scaleMode())));
    // Index 0 puts the launcher behind whatever else is on the stage.
    stage.addChildAt(launcher, 0);
    launcher->adverts.restore();
    launcher->newsFeed.restore();
}

void MultiAppController::showMoreGames(const std::string& category, const std::string& baseAddress) {
    AppController::showMoreGames(category, baseAddress);
    // The base class may have opened nothing, so its flag is checked before the news feed is
    // hidden.
    if (showingMoreGames)
        launcher->newsFeed.hide();
}

void MultiAppController::closeMoreGames() {
    // Over a running game the launcher is off the stage, and its news feed has to stay hidden.
    if (launcher->isOnStage())
        launcher->newsFeed.restore();
    AppController::closeMoreGames();
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName) {
    textDebug("open app purchase:" + packageName);
    if (!context.openDirectLink(packageName))
        log(unlistedPackageLine + packageName);
}

bool MultiAppController::onUnclaimedBackKey(BackKeyReason reason) {
    if (reason == BackKeyReason::GameDeclines)
        textDebug("Game is not handling handling back button so we default to normal behaviour.");
    // Before the launcher has loaded there is no game to leave, and nothing to return to.
    if (launcher->isOnStage() || !launcher->content())
        return false;
    onGameQuit();
    return true;
}

void MultiAppController::onGameQuit() {
    textDebug(
        fmt::format("MultiAppController.onGameQuit stage scaling mode is:{}", toString(stage.scaleMode())));
    textDebug(fmt::format("Stage scaleX:{}  Stage scaleY:{}", stage.scaleX(), stage.scaleY()));
    AppController::onGameQuit();
    // A game may have run with another scale mode, such as the exact fit that the game host sets,
    // so the launcher's own is put back before it is shown.
    stage.setScaleMode(launcher->scaleMode());
    textDebug(fmt::format("MultiAppController.onGameQuit after restoring stage it is:{}",
                          toString(stage.scaleMode())));
    showPicker();
}

} // namespace qfgamewrapper
