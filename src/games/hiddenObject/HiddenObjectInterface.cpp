/*
 * Drives a level from the building of its scene to the tap that leads on. Scene taps mark objects
 * until a round is complete, which brings another regular round, a bonus round, the turning of
 * time into points or the end of the level. The phase decides what taps, hints and timers may do,
 * so a call that comes at the wrong moment has no effect. The rounds exist only once the scene is
 * built, because they choose from its objects.
 */
#include "games/hiddenObject/HiddenObjectInterface.h"

#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "games/common/LevelFlow.h"
#include "games/common/Sounds.h"
#include "games/common/TimeIntoPoints.h"
#include "games/hiddenObject/LevelStory.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double warningSeconds = 30;
constexpr double bonusSeconds = 20;
constexpr double hintPowerPerTick = 10;
constexpr TimeRate quickRate{.seconds = 5, .points = 50};
constexpr TimeRate lastRate{.seconds = 1, .points = 10};
constexpr int framesAfterPoints = 29;
constexpr double levelEndMs = 2000;
constexpr double popupSize = 20;
/// A pop-up for a point outside it would be cut off.
constexpr Rect popupArea{30, 45, 520, 770};
constexpr Size defaultMessageArea{600, 815};

bool isCasual() {
    return GameState::vars().casualMode.isTrue();
}

// Finishing a mode opens the one after it: "interface_story" opens the picture mode, for example.
// A mode that is not in the table opens nothing.
void unlockNextModeAndWin() {
    constexpr std::pair<const char*, const char*> locks[] = {{"interface_story", "pictureModeLocked"},
                                                             {"interface_picture", "silhouetteModeLocked"},
                                                             {"interface_shape", "wordModeLocked"}};
    for (const auto& [mode, lock] : locks) {
        if (GameState::vars().currentMode == mode)
            GameState::set(lock, "false");
    }
    closeGame();
    ActionManager::doAction("externalAPICall,naturalWin;showMenu,won");
}

/// False when there is none to be had.
bool spendHint(bool byTime) {
    Variables& vars = GameState::vars();
    // A timed hint needs the power to be exactly full, while a counted one needs at least one
    // left.
    if (byTime ? vars.hintPower != Variables::fullHintPower : !(vars.hintsLeft > 0))
        return false;
    if (byTime) {
        vars.hintPower = 0;
        vars.hintAvailable = "false";
    } else {
        --vars.hintsLeft;
    }
    return true;
}

} // namespace

HiddenObjectInterface::HiddenObjectInterface() : clock(warningSeconds) {
    // Stays null without zoom, so each use has to check it.
    if (GameState::vars().useZoom.isTrue())
        zoom = add<SceneZoom>(sceneLayer);
    popups = add<PopupTexts>(GameState::text("font1"), popupSize);
    // The list is not added as a child here; it is registered so that the menus can place it.
    list = make<HiddenObjectFindTheseDisplay>(GameState::text("font1"));
    AssetLibrary::registerGameElement("itemList", list);

    sceneLayer->click.connect(*this, [this](const PointerEvent& tap) { mouseClick(tap.position); });
    list->click.connect(*this, [this] { nextLevel2(); });
    clock.ticked.connect(*this, [this] { tick(); });
    clock.ranOut.connect(*this, [this] { runOutOfTime(); });
    registerActions();
}

void HiddenObjectInterface::registerActions() {
    onAction("showHint", [this] { showHint(); });
    onAction("gameLevelPauseGame", [this] {
        notePaused();
        clock.stop();
    });
    onAction("gameLevelResumeGame", [this] { resumeGame(); });
    onAction("startBonusRound", [this] { startBonusRound(); });
    // The clock is stopped in any phase but starts again only while objects are being searched.
    onAction("startGameTimer", [this] {
        clock.stop();
        if (phase == Phase::Finding)
            clock.start();
    });
    ActionManager::registerAction(*this, "nextLevel", [this] { nextLevel(); });
}

void HiddenObjectInterface::beginLevel() {
    // Holds until the scene is built, so leaving early below leaves no level in play.
    phase = Phase::NoLevel;
    rounds.reset();
    sceneLayer->clear();
    list->clearItems();
    clock.reset(myData);
    misses = {};

    const XmlElement record = currentLevelRecord();
    levelUseBonus = record.attribute("useBonus") != "false";
    // The enter action may switch to another menu. Comparing the names before and after shows
    // this, and the level is then not built.
    const std::string menu = GameState::text("currentMenuName");
    if (const auto action = record.findAttribute("onEnterAction"))
        ActionManager::doAction(*action);
    if (GameState::text("currentMenuName") != menu)
        return;

    applyLevelStory(record.attribute("name"));
    buildScene(currentScene());
    recordLevelStart();
    // An empty round has to be handled first, since revealing a hint needs an active object.
    if (rounds->roundComplete())
        runOutOfObjects();
    else if (rounds->mode == FindMode::Train)
        revealHint();
}

void HiddenObjectInterface::buildScene(const XmlElement& scene) {
    GameState::set("waitingForNextLevel", "false");
    phase = Phase::Finding;
    // The clock waits for the build to call back. By then an empty first round may have ended the
    // search, or the game may be paused, so both are checked.
    sceneLayer->build(scene, configuredSceneBuild(), level(), [this] {
        if (phase == Phase::Finding && !GameState::vars().gamePaused.isTrue())
            clock.startLevel();
    });
    rounds.emplace(parseFindMode(myData.attribute("mode")), sceneLayer->findableItems(), *list);
}

void HiddenObjectInterface::abandonLevel() {
    stopPlay();
    popups->removeChildren();
}

// Cancels whatever is still scheduled for the level. New callbacks therefore have to be scheduled
// after this call, or they would be cancelled too.
void HiddenObjectInterface::stopPlay() {
    level().cancelCallbacks();
    clock.stop();
    clock.silence();
    GameState::vars().showBonusRoundMessage = "false";
}

void HiddenObjectInterface::resumeGame() {
    noteResumed();
    if (phase == Phase::Finding)
        clock.resume();
}

void HiddenObjectInterface::tick() {
    for (const auto& item : sceneLayer->currentItems())
        item->animate();
    GameState::vars().hintAvailable.setFlag(chargeHintPower(hintPowerPerTick));
}

void HiddenObjectInterface::mouseClick(Point stagePoint) {
    // Outside the search, a tap on the scene counts as a tap to continue.
    if (phase != Phase::Finding)
        return nextLevel2();
    // A tap at (10, 900) puts the pop-up at (30, 815), the nearest point of the area.
    const Point popupPoint = popupArea.nearestPoint(globalToLocal(stagePoint));
    // The reach is measured in scene units, so at a zoom of 2 it is halved and stays the same on
    // the screen.
    const double reach = tapTolerance / (zoom ? zoom->currentZoom() : 1);
    if (HiddenObjectItem* item = sceneLayer->activeItemNear(sceneLayer->globalToLocal(stagePoint), reach))
        itemFound(*item, popupPoint);
    else
        misses.missed(clock, *popups, popupPoint);
}

void HiddenObjectInterface::itemFound(HiddenObjectItem& item, Point at) {
    misses.objectFound();
    sceneLayer->markFound(item);
    // Sound and points depend on the current round, so they come before a completed round can
    // raise its number and multiplier.
    rounds->playFindSound();
    popups->award(rounds->pointsFor(item), at);
    rounds->countFind(item);
    if (rounds->roundComplete())
        allItemsFound();
}

HiddenObjectItem* HiddenObjectInterface::firstActiveItem() const {
    const auto& items = sceneLayer->currentItems();
    const auto first = std::ranges::find_if(items, &HiddenObjectItem::active);
    return first == items.end() ? nullptr : first->get();
}

void HiddenObjectInterface::showHint() {
    const bool byTime = myData.attribute("hintMode") == "time" || isCasual();
    // The order matters: the hint is spent last, so none is lost when there is nothing to reveal.
    if (phase == Phase::Finding && firstActiveItem() && spendHint(byTime))
        revealHint();
}

void HiddenObjectInterface::revealHint() {
    playSound("hintReveal");
    // Needs an active object. Callers either look for one first or have just started a round that
    // asks for something.
    HiddenObjectItem& item = *firstActiveItem();
    item.showHint();
    if (zoom)
        zoom->bringIntoView(item.bounds().center());
}

void HiddenObjectInterface::allItemsFound() {
    const bool goesOn = rounds->startNextRegularRound();
    // The next group follows without a break. A train instead reveals its next object, and ends
    // the level when there is none; the other modes go on to the bonus.
    if (goesOn && rounds->mode == FindMode::GroupFind)
        return;
    GameState::set("waitingForNextLevel", "true");
    if (goesOn)
        revealHint();
    else if (rounds->mode == FindMode::Train)
        nextLevel();
    else
        decideBonus();
}

void HiddenObjectInterface::decideBonus() {
    Variables& vars = GameState::vars();
    // From here on, running out of time brings points and no longer loses the level.
    clock.levelPassed = true;
    if (!levelUseBonus || myData.attribute("useBonus") == "false" || isCasual())
        return nextLevel();
    // Exactly 20 seconds left still means points; a bonus round needs more than that.
    if (myData.flag("timeBonusOnly") || !(vars.timeLeft > bonusSeconds))
        return awardBonusPoints();

    // Read before the round number is raised. The first bonus round stops the clock and waits
    // behind a message for the action "startBonusRound", while later ones start at once.
    const bool isFirst = rounds->bonusRoundNumber == 1;
    rounds->reachBonusRound();
    clock.timeSpeed += vars.timeSpeedGrowth;
    if (!isFirst)
        return startBonusRound();
    clock.stop();
    vars.showBonusRoundMessage = "true";
    playSound("roundWin1");
}

void HiddenObjectInterface::startBonusRound() {
    // The action can arrive at any time, and it must not replace a round that still has objects to
    // find.
    if (phase != Phase::Finding || !rounds->roundComplete())
        return;
    GameState::vars().showBonusRoundMessage = "false";
    clock.start();
    rounds->startBonusRound(myData.attribute("itemStyle"));
    // The scene may have no objects left to choose, which leaves the new round complete from the
    // start.
    if (rounds->roundComplete())
        runOutOfObjects();
}

void HiddenObjectInterface::runOutOfObjects() {
    if (clock.isTimed())
        awardBonusPoints();
    else
        nextLevel();
}

void HiddenObjectInterface::runOutOfTime() {
    // Happens when the clock runs out during a bonus round.
    if (clock.levelPassed)
        return awardBonusPoints();
    phase = Phase::NoLevel;
    clock.stop();
    loseGame();
}

void HiddenObjectInterface::awardBonusPoints() {
    // Taps find nothing more in this phase, but `nextLevel` still accepts it once the points are
    // counted.
    phase = Phase::TimeIntoPoints;
    stopPlay();
    turnTimeIntoPoints(level(), {quickRate, lastRate},
                       [this] { afterFrames(level(), framesAfterPoints, [this] { nextLevel(); }); });
}

void HiddenObjectInterface::nextLevel() {
    // The action "nextLevel" can also lead here. The phase changes at once, so a second call does
    // not end the level twice.
    if (phase != Phase::Finding && phase != Phase::TimeIntoPoints)
        return;
    phase = Phase::LevelEnd;
    stopPlay();
    ActionManager::doAction("externalAPICall,checkLevelAds");
    ActionManager::doAction("externalAPICall,awardAchievement,level{currentLevel}completed");

    showEndMessage();
    for (const auto& item : sceneLayer->currentItems())
        item->colorItem();
    // Scheduled after `stopPlay`, which would otherwise cancel it. The list asks for a tap two
    // seconds later.
    afterMs(level(), levelEndMs, [this] {
        phase = Phase::ContinueWait;
        list->showContinue();
    });
}

void HiddenObjectInterface::showEndMessage() {
    // "Time's Up!" appears only in the Standard and Train modes with a countdown, when the level
    // was not passed or no time is left. Searching by group or for all objects ends with "Good
    // Job!" in either case.
    const bool racesClock =
        clock.countsDown() && (rounds->mode == FindMode::Standard || rounds->mode == FindMode::Train);
    const bool beatClock = clock.levelPassed && GameState::vars().timeLeft > 0;
    const Size area{myData.number("width", defaultMessageArea.width),
                    myData.number("height", defaultMessageArea.height)};
    popups->showMessage(racesClock && !beatClock ? "Time's Up!" : "Good Job!", Rect::of(area).center());
}

void HiddenObjectInterface::nextLevel2() {
    if (!tapToContinue())
        return;
    phase = Phase::NoLevel;
    playSound("sceneAdvance");
    // The function is handed over here and not called.
    advanceLevel(unlockNextModeAndWin);
}

} // namespace games
