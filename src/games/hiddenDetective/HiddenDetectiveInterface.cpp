/*
 * Runs the levels of the search, from building the scene to asking for the next one. A press is
 * tested against the sought object at once or, with a tool, passes through the press tracker,
 * which tells taps from holds. A find turns the remaining cards; when the row settles, the menu
 * variables offer the next object or level, and an action brings the answer back. foundItems moves
 * at the find and activeItemIndex when the row settles, so the two must be equal before another
 * object is dealt.
 */
#include "games/hiddenDetective/HiddenDetectiveInterface.h"

#include "framework/core/AssetLibrary.h"
#include "games/common/LevelFlow.h"
#include "games/common/Sounds.h"
#include "games/hiddenDetective/Eraser.h"
#include "games/hiddenDetective/ObjectChoice.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double warningSeconds = 70;

void clearMenuFlags() {
    for (const char* flag :
         {"showNextLevel", "showNextItem", "showingBonusSequence", "answeringBonusSequence"})
        GameState::set(flag, "false");
}

} // namespace

HiddenDetectiveInterface::HiddenDetectiveInterface() : clock(warningSeconds) {
    // The member initialisers have added the layers before this body runs, so index 0 puts the
    // band beneath them.
    addChildAt(MagnifyingGlass::makeBand(), 0);
    AssetLibrary::registerGameElement("hiddenDetectiveItemList", row);
    clock.ticked.connect(*this, [this] { hints->recharge(); });
    clock.ranOut.connect(*this, [this] {
        if (bonusRound)
            return;
        clock.stop();
        loseGame();
    });
    connectInput();
    connectCards();
    registerActions();
}

void HiddenDetectiveInterface::connectInput() {
    pointerDown.connect(*this, [this](const PointerEvent& press) { pressed(globalToLocal(press.position)); });
    presses.tapped.connect(*this, [this](Point at) { processTap(at); });
    // The hold handlers use the tool without a check. That holds because pressed() follows a press
    // only when there is a tool, and abandonLevel() cancels the press before it drops the tool.
    presses.holdBegan.connect(*this, [this] {
        tool->bringUp();
        tutorial.toolCameUp();
    });
    presses.held.connect(*this, [this](Point at) { tool->moveTo(at); });
    presses.holdEnded.connect(*this, [this] {
        using enum SearchTool::Practice;
        tool->release(tutorial.isLearningTool() ? Learning : Practised);
        tutorial.toolReleased();
    });
}

void HiddenDetectiveInterface::connectCards() {
    row->cardTapped.connect(*this, [this] { resetMissCount(); });
    row->cardTurned.connect(*this, [this](ClueType type) {
        tutorial.cardTurned(type);
        if (type == ClueType::HINT)
            hints->revealHint();
    });
    row->settled.connect(*this, [this] { showNextItemOrLevel(); });
}

void HiddenDetectiveInterface::registerActions() {
    onAction("hdNextLevel", [this] { nextLevel(); });
    onAction("hdNextItem", [this] { nextItem(); });
    onAction("showHint", [this] {
        tutorial.xrayShown();
        hints->showHint(*sceneLayer);
    });
    onAction("startBonusRound", [this] {
        bonusRound = true;
        GameState::vars().showBonusRoundMessage = "false";
    });
    onAction("gameLevelPauseGame", [this] { pauseGame(); });
    onAction("gameLevelResumeGame", [this] { resumeGame(); });
}

void HiddenDetectiveInterface::beginLevel() {
    variant = chosenVariant();
    // Reset before buildScene(), whose callback may ask needsClock(), which reads foundItems.
    activeItemIndex = foundItems = 0;
    bonusRound = presses.ignoreRelease = false;
    resetMissCount();
    clock.reset(myData);

    const XmlElement scene = currentScene();
    // Comes before the objects are chosen, because the choice asks the tutorial about the foot of
    // the scene and that answer depends on the variant.
    tutorial.levelStarted(variant);
    buildScene(scene);
    activeItemList = selectActiveItems(sceneLayer->findableItems(), variant, tutorial);
    GameState::vars().itemsLeft = double(activeItemList.size());
    if (variant == Variant::Glass)
        tool = toolLayer->add<MagnifyingGlass>(*sceneLayer);
    else if (variant == Variant::Eraser)
        tool = toolLayer->add<Eraser>(*sceneLayer);
    // Follows the making of the tool, since the cards are dealt face up when there is one.
    dealCards();
    recordLevelStart();
}

void HiddenDetectiveInterface::buildScene(const XmlElement& scene) {
    // The tools look at a picture that is taken now, so their objects cannot wait to fade in.
    if (usesTools(variant) || configuredSceneBuild() == SceneBuild::AtOnce)
        return sceneLayer->build(scene, SceneBuild::AtOnce, level(), [this] { clock.startLevel(); });
    const XmlElement background = scene.child("item");
    sceneLayer->add<Bitmap>(pictureOf(background))->setPosition(areaOf(background).origin());
    // Objects can be found while others are still appearing. If the last find comes before the
    // build ends, a clock that counts down is no longer needed and stays off.
    sceneLayer->build(scene, SceneBuild::OneByOne, level(), [this] {
        if (needsClock())
            clock.startLevel();
    });
}

void HiddenDetectiveInterface::abandonLevel() {
    clock.stop();
    clock.silence();
    // Cancelling sends no holdEnded, so nothing reaches the tool while it is being taken away.
    presses.cancel();
    row->clear();
    hints->clear();
    marks->removeChildren();
    toolLayer->removeChildren();
    tool = nullptr;
    sceneLayer->clear();
    // With an empty list soughtItem() is null, so presses do nothing until the next level has
    // dealt its cards.
    activeItemList.clear();
    clearMenuFlags();
}

void HiddenDetectiveInterface::pauseGame() {
    notePaused();
    pauseAllTweens();
    presses.cancel();
    clock.stop();
}

void HiddenDetectiveInterface::resumeGame() {
    noteResumed();
    resumeAllTweens();
    // A level whose objects were all found before the pause must not start counting down again.
    if (needsClock())
        clock.start();
}

// With three objects, a clock that counts down is needed at 0, 1 and 2 finds but not at 3. One
// that does not count down is needed throughout.
bool HiddenDetectiveInterface::needsClock() const {
    return foundItems < activeItemList.size() || !clock.countsDown();
}

// Makes the object at activeItemIndex the sought one and lays out its cards. The index must lie
// within the list, or at() throws.
void HiddenDetectiveInterface::dealCards() {
    using enum HiddenDetectiveDisplay::Dealt;
    HiddenDetectiveItem& item = *activeItemList.at(activeItemIndex);
    item.active = true;
    row->clearItems();
    for (const Clue& clue : generateClueCards(variant, item.myData.attribute("name"), tutorial.clueOrder()))
        row->addClueCard(item.myData, clue, tool ? FaceUp : FaceDown);
    hints->follow(item, variant);
}

// Goes by the active flag and not by activeItemIndex, which still points at the found object until
// the row settles. The list keeps ownership of the result.
HiddenDetectiveItem* HiddenDetectiveInterface::soughtItem() const {
    const auto sought = std::ranges::find_if(activeItemList, &HiddenDetectiveItem::active);
    return sought == activeItemList.end() ? nullptr : sought->get();
}

// Without a tool the press itself is the tap. With one, the tap waits for a short release, except
// when the press closes the X-ray: that press counts at once, so its hold is forbidden and its
// release ignored, or one touch would be tested twice.
void HiddenDetectiveInterface::pressed(Point at) {
    const bool throughXray = hints->closeXray();
    if (!soughtItem())
        return;
    if (tool) {
        presses.follow(*this, throughXray ? PressTracker::Hold::Forbidden : PressTracker::Hold::Allowed);
        presses.ignoreRelease |= throughXray;
    }
    if (!tool || throughXray)
        processTap(at);
}

void HiddenDetectiveInterface::processTap(Point at) {
    if (HiddenDetectiveItem* item = sceneLayer->activeItemNear(at, tapTolerance))
        itemFound(*item, at);
    else
        missed(at);
}

void HiddenDetectiveInterface::missed(Point at) {
    playSound("missedClick");
    marks->markMiss(at);
    // The count starts at 1, so the first miss lowers it to 0 and is free; the second finds 0,
    // restores the 1 and costs a card. A find or a tap on a card in between makes the next miss
    // free again.
    if (freeMissCount-- > 0)
        return;
    resetMissCount();
    if (!tool)
        row->flipPenaltyCard();
}

void HiddenDetectiveInterface::itemFound(HiddenDetectiveItem& item, Point at) {
    resetMissCount();
    marks->removeChildren();
    tutorial.objectFound();
    sceneLayer->markFound(item);
    // The find is counted inside the expression. Of three objects the first find leaves 3 - 1 = 2,
    // and the sound below is then given 1 + 1 = 2.
    GameState::vars().itemsLeft = double(activeItemList.size() - ++foundItems);
    GameState::vars().hintAvailable = "false";
    if (tool) {
        playFoundSound(static_cast<int>(foundItems) + 1);
        marks->markFind(at);
    } else {
        playSound("roundWin1");
    }
    if (!needsClock()) {
        clock.stop();
        clock.silence();
    }
    // Once the row has settled, its signal leads to showNextItemOrLevel(), which moves the index
    // on.
    row->flipRemainingCards();
}

void HiddenDetectiveInterface::showNextItemOrLevel() {
    // With three objects the index becomes 1, then 2, and offers the next object; at 3 it offers
    // the next level.
    const bool levelDone = ++activeItemIndex >= activeItemList.size();
    (levelDone ? GameState::vars().showNextLevel : GameState::vars().showNextItem) = "true";
    if (levelDone && tool)
        tool->uncover();
}

// Right after the first find foundItems is 1 and the index still 0, so a request is refused until
// the row settles. A repeated request is refused because the first one has made an object active.
void HiddenDetectiveInterface::nextItem() {
    // Only a find that has been settled has moved the index on to an object that is still to be found.
    if (soughtItem() || activeItemIndex != foundItems || foundItems >= activeItemList.size())
        return;
    GameState::vars().showNextItem = "false";
    // The flag outlasts a release that came too late to be a tap, and would then swallow the first
    // tap for the new object.
    presses.ignoreRelease = false;
    marks->removeChildren();
    dealCards();
    row->renderDisplay();
    if (foundItems == 1)
        tutorial.secondObjectDealt();
}

// Serves both the menu action and skipLevel(). A request made while a level is loading is dropped,
// so that one level is not passed over.
void HiddenDetectiveInterface::nextLevel() {
    if (GameState::vars().loadingNextLevel.isTrue())
        return;
    // Leaves nothing sought, so presses have no effect while the next level is on its way.
    for (const auto& item : activeItemList)
        item->active = false;
    announceLevelDone();
    advanceLevel();
}

} // namespace games
