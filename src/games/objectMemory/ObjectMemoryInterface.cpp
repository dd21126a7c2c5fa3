/*
 * Runs a memory level from the choice of its objects to the step to the next level. beginLevel
 * reads the rules, draws the scene with the chosen objects hidden and hands them to the list. Play
 * then starts through startPlaceItems or, in matching mode, through the list, and both ways lead
 * to startLevel. After the last object, finishLevel offers the next level, turns the remaining
 * time into points or announces a bonus round. The stages are published as flags in the game
 * state's variables, which abandonLevel has to clear again.
 */
#include "games/objectMemory/ObjectMemoryInterface.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "games/common/LevelFlow.h"
#include "games/common/Scenes.h"
#include "games/common/Sounds.h"
#include "games/common/TimeIntoPoints.h"
#include "games/objectMemory/BonusSequence.h"
#include "games/objectMemory/ObjectMemoryDisplay.h"
#include "games/objectMemory/Targets.h"

#include <fmt/core.h>

namespace games {

using namespace framework;
using namespace platform;

namespace {

// Clock seconds.
constexpr double warningBelow = 70;
// The limit itself still belongs to the points: 60 seconds left are turned into points, 61
// announce the bonus round.
constexpr double bonusRoundAbove = 60;

constexpr TimeRate timeRate{.seconds = 2, .points = 5};
constexpr int bonusDelayFrames = 21;
constexpr double hintPowerPerSecond = 50;

// Real seconds.
constexpr int penaltySeconds = 5;
constexpr double delayAfterMessage = 1.5;
constexpr double delayAfterPoints = 0.5;

// The room that the instructions of three lines and of one need.
constexpr double tallMargin = 135;
constexpr double shortMargin = 70;

bool isDrawn(const XmlElement& item) {
    const std::string type = cleanType(item);
    return isFindable(item) || type == "background" || type == "ghost";
}

} // namespace

// The list receives this object before clock and levelRules are constructed, so its constructor
// may keep the reference but must not use either of them.
ObjectMemoryInterface::ObjectMemoryInterface()
    : objectDisplay(make<ObjectMemoryDisplay>(*this)), clock(warningBelow) {
    AssetLibrary::registerGameElement("objectMemoryItemList", objectDisplay);
    clock.ticked.connect(*this, [this] { rechargeHint(); });
    clock.ranOut.connect(*this, [this] { onTimeOut(); });
    onAction("omNextLevel", [this] { nextLevel(); });
    onAction("placementState", [this] { startPlaceItems(); });
    onAction("showHint", [this] { showHint(); });
    onAction("startBonusRound", [this] { startBonusRound(); });
    onAction("gameLevelPauseGame", [this] { pauseGame(); });
    onAction("gameLevelResumeGame", [this] { resumeGame(); });
}

// The rules come first because the clock's speed, the two state flags and the choice of objects
// depend on them. The scene has to be set before chooseObjects, which draws from it.
void ObjectMemoryInterface::beginLevel() {
    levelRules = MemoryRules::current();
    clock.reset(myData);
    clock.timeSpeed = levelRules.timeSpeed();
    currentSceneData = currentScene();
    GameState::vars().memorizeState.setFlag(!levelRules.matching);
    GameState::vars().placementState.setFlag(levelRules.matching);

    const Items memorizeObjectList = chooseObjects();
    addItemsToInterface(memorizeObjectList);
    if (!levelRules.matching || levelRules.preview)
        addFlashingSpots(memorizeObjectList);
    if (levelRules.matching)
        objectDisplay->showMatchingPopup();
    recordLevelStart();
}

// Emptying the scene data makes a late "startBonusRound" do nothing, and clearing bonusRound lets
// the next level have its own.
void ObjectMemoryInterface::abandonLevel() {
    stopTimer();
    clock.silence();
    removeChildren();
    objectDisplay->abandonLevel();
    currentSceneData = {};
    perfectRound = true;
    bonusRound = false;
    for (const char* flag : {"memorizeState", "placementState", "showNextLevel", "hintAvailable",
                             "showBonusRoundMessage", "showingBonusSequence", "answeringBonusSequence"})
        GameState::set(flag, "false");
}

// Only a level with a preview keeps a margin free: 135 for the first one, 70 for later ones. The
// choice must therefore be made before showMatchingPopup clears firstMatchingPreview.
ObjectChooser ObjectMemoryInterface::makeChooser() const {
    const double margin = firstMatchingPreview ? tallMargin : shortMargin;
    return ObjectChooser::forScene(currentSceneData, levelRules.preview ? margin : 0);
}

// A scene may run out of suitable objects. With a level size of 8 and 5 objects to be had, the
// level simply has 5.
ObjectMemoryInterface::Items ObjectMemoryInterface::chooseObjects() const {
    ObjectChooser chooser = makeChooser();
    Items chosen;
    while (std::ssize(chosen) < levelRules.levelSize) {
        const XmlElement item = chooser.selectRandomItem();
        if (!item)
            break;
        chosen.push_back(item);
    }
    return chosen;
}

// The scene's first item counts as the background and is drawn whatever its type. Entries join the
// list in the order of the scene, not in that of the choice, and each gets its hidden picture to
// reveal later.
void ObjectMemoryInterface::addItemsToInterface(const Items& memorizeObjectList) {
    const XmlElement background = currentSceneData.child("item");
    for (const XmlElement& item : currentSceneData.children("item")) {
        if (item != background && !isDrawn(item))
            continue;
        const auto picture = addChild(makeObjectBitmap(item));
        if (std::ranges::count(memorizeObjectList, item)) {
            picture->setVisible(false);
            objectDisplay->addItem(item, picture);
        }
    }
}

// Spreads the starts evenly over one flash cycle: a cycle of 4 seconds and a level size of 4 give
// delays of 0, 1, 2 and 3 seconds.
void ObjectMemoryInterface::addFlashingSpots(const Items& memorizeObjectList) {
    flashingSpots = add<Container>();
    double delay = 0;
    for (const XmlElement& item : memorizeObjectList) {
        flashingSpots->addChild(makeTargetCircle(item));
        flashCycle.start(*flashingSpots->addChild(makeObjectBitmap(item)), delay);
        delay += flashCycle.length() / levelRules.levelSize;
    }
}

void ObjectMemoryInterface::removeFlashingSpots() {
    if (flashingSpots)
        flashingSpots->removeFromParent();
}

// The check of memorizeState lets this run once per level, as the flag is cleared below. It also
// keeps matching levels out, for which beginLevel sets the flag to false.
void ObjectMemoryInterface::startPlaceItems() {
    Variables& vars = GameState::vars();
    if (!vars.memorizeState.isTrue())
        return;
    if (firstPlayDrag)
        objectDisplay->showPopup(instructions::drag);
    vars.memorizeState = "false";
    vars.placementState = "true";
    startLevel();
    removeFlashingSpots();
    objectDisplay->addPlacementSpots();
}

void ObjectMemoryInterface::startLevel() {
    clock.startLevel();
    if (!levelRules.casual && GameState::vars().hintsLeft > 0)
        GameState::vars().hintAvailable = "true";
}

// Forgetting the held clock keeps a later resumeGame from restarting one that was stopped for
// good.
void ObjectMemoryInterface::stopTimer() {
    clock.stop();
    clockHeld = false;
}

// The clock counts in its own seconds, so the real ones are scaled: at a time speed of 2, five
// real seconds cost ten on the clock.
void ObjectMemoryInterface::penalize() {
    objectDisplay->showMissedText(fmt::format("-{} sec", penaltySeconds), objectDisplay->pointerPosition());
    clock.spend(penaltySeconds * clock.timeSpeed);
}

void ObjectMemoryInterface::onTimeOut() {
    stopTimer();
    if (bonusRound)
        endBonusRound();
    else if (!clock.levelPassed)
        loseGame();
}

// Only casual play charges hints over time. The flag is worked out anew at each tick, so it also
// goes off when no circle is left to hint at.
void ObjectMemoryInterface::rechargeHint() {
    if (!levelRules.casual)
        return;
    const bool charged = chargeHintPower(hintPowerPerSecond / LevelClock::checkPerSecond);
    GameState::vars().hintAvailable.setFlag(charged && objectDisplay->getHintSpot());
}

// The list is asked first, and the power is spent only if a hint was really shown. With no circle
// to show, the charge is kept.
void ObjectMemoryInterface::showHint() {
    Variables& vars = GameState::vars();
    const bool usesPower = levelRules.casual || myData.attribute("hintMode") == "time";
    if (objectDisplay->showHint() && usesPower && vars.hintPower == Variables::fullHintPower) {
        vars.hintPower = 0;
        vars.hintAvailable = "false";
    }
}

// A second pause in a row finds the clock already stopped. The old value of clockHeld is kept in
// that case, or resumeGame would leave the clock standing.
void ObjectMemoryInterface::pauseGame() {
    notePaused();
    objectDisplay->cancelDrag();
    pauseAllTweens();
    clockHeld = clockHeld || clock.running();
    clock.stop();
}

void ObjectMemoryInterface::resumeGame() {
    noteResumed();
    resumeAllTweens();
    setLoopPaused(GameState::vars().showingBonusSequence.isTrue());
    if (std::exchange(clockHeld, false))
        clock.start();
}

void ObjectMemoryInterface::finishLevel() {
    GameState::vars().hintAvailable = "false";
    if (levelRules.casual) {
        showNextVisible(delayAfterMessage);
        return;
    }
    stopTimer();
    if (GameState::vars().timeLeft <= bonusRoundAbove) {
        awardBonusPoints();
        return;
    }
    afterFrames(level(), bonusDelayFrames, [] {
        playSound("roundWin1");
        GameState::vars().showBonusRoundMessage = "true";
    });
}

// levelPassed has to be set before the conversion starts, since onTimeOut would otherwise treat a
// clock that runs out as a lost game.
void ObjectMemoryInterface::awardBonusPoints() {
    clock.levelPassed = true;
    clock.silence();
    turnTimeIntoPoints(level(), {timeRate}, [this] { showNextVisible(delayAfterPoints); });
}

// Setting bonusRound in the check makes a repeated action harmless. firstBonus is cleared only at
// the press, so a level left before that shows the instruction again next time.
void ObjectMemoryInterface::startBonusRound() {
    if (!currentSceneData || std::exchange(bonusRound, true))
        return;
    objectDisplay->clearItems();
    GameState::vars().showBonusRoundMessage = "false";
    if (!firstBonus) {
        runBonusSequence();
        return;
    }
    objectDisplay->showPopup(instructions::bonus);
    objectDisplay->hidePopupOnPress([this] {
        firstBonus = false;
        runBonusSequence();
    });
}

// The sequence draws on the same scene with a fresh chooser, and shares the level's clock, from
// which each miss takes the penalty.
void ObjectMemoryInterface::runBonusSequence() {
    bonusSequence = add<BonusSequence>(makeChooser(), clock);
    bonusSequence->scored.connect(level(), [this](double points) { objectDisplay->award(points); });
    bonusSequence->missed.connect(level(), [this] {
        playSound("missedClick");
        penalize();
    });
    bonusSequence->createBonusRound();
}

// bonusRound stays set until abandonLevel, so the round cannot be started again while the player
// waits for the next level.
void ObjectMemoryInterface::endBonusRound() {
    GameState::vars().answeringBonusSequence = "false";
    GameState::vars().showingBonusSequence = "false";
    if (bonusSequence)
        bonusSequence->removeFromParent();
    stopLoopingSound();
    objectDisplay->showMessage("Time's Up!");
    showNextVisible(delayAfterMessage);
}

void ObjectMemoryInterface::showNextVisible(double delay) {
    delayedCall(level(), delay, [] { GameState::vars().showNextLevel = "true"; });
}

void ObjectMemoryInterface::nextLevel() {
    Variables& vars = GameState::vars();
    // The level lingers while the next scene loads, and must not advance a second time.
    if (vars.loadingNextLevel.isTrue())
        return;
    stopTimer();
    announceLevelDone();
    // The new size depends on perfectRound and has to be worked out before abandonLevel sets that
    // back to true.
    vars.itemsToMemorizePerLevel = MemoryRules::current().nextLevelSize(perfectRound);
    vars.placementState = "false";
    vars.showNextLevel = "false";
    advanceLevel();
}

} // namespace games
