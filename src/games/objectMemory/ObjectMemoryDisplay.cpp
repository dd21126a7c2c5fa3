/*
 * Shows a level's objects as a list, puts a circle into the scene for each, and passes presses on
 * to dragging or matching according to the mode. The entries have to be added first, since both
 * the layout in receiveData and addPlacementSpots go over them, and the spots also need the
 * position that receiveData stores. A right answer goes through handleCorrectItem, which scores
 * it, drops its spot and finishes the level when no spot is left. Messages and pop-ups lie in
 * layers of their own above this.
 */
#include "games/objectMemory/ObjectMemoryDisplay.h"

#include "framework/GameState.h"
#include "games/common/InstructionPanel.h"
#include "games/common/Plates.h"
#include "games/common/Sounds.h"
#include "platform/base/Random.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double defaultGridCount = 3;
/// A larger level gets one column for each object.
constexpr int largestGridLevel = 9;

constexpr double scoreTextSize = 20;
constexpr Point messageLift{0, 10};
constexpr Point sceneMiddle{300, 400};
constexpr Point tapLineCorner{152, 140};
constexpr double tapLineSize = 38;

// The spaces bring the shorter ones to the middle.
constexpr const char* congratulations[] = {"    Nice!",   "Good Work!", "Excellent!", " Awesome!",
                                           " Great Job!", "   Super!",  "    Cool!"};

} // namespace

ObjectMemoryDisplay::ObjectMemoryDisplay(ObjectMemoryInterface& gameElement)
    : myOmInterface(&gameElement), popupTextFont(GameState::text("font2")),
      textOverlaySprite(make<PopupTexts>(popupTextFont, scoreTextSize)) {
    addChild(textOverlaySprite);
    // The text layer has just been added on top, so the pop-ups are raised above it again.
    bringToFront(*popups);
    popups->ignorePointer();
}

void ObjectMemoryDisplay::receiveData(const XmlElement& itemXml) {
    myData = itemXml;
    // Without the attribute the margin stays as it was.
    margin = myData.number("margin", margin);
    const ObjectMemoryDisplayItem::Format format{.margin = margin,
                                                 .itemStyle = myData.attribute("itemStyle", "picture"),
                                                 .drawBack = myData.attribute("drawBack") != "false",
                                                 .font = popupTextFont};
    if (myData.attribute("layoutStyle") == "grid")
        layOutGrid(format);
    else
        layOutColumn(format);
    for (const auto& entry : itemList)
        entry->setPosition(entry->listPosition);
}

void ObjectMemoryDisplay::layOutGrid(ObjectMemoryDisplayItem::Format format) {
    const int levelSize = game().rules().levelSize;
    const double entries = double(itemList.size());
    // The lower limit of 1 keeps the division below from dividing by zero. A level of 12 gets 12
    // columns, whatever the data says.
    const double columns =
        levelSize > largestGridLevel ? levelSize : std::max(1.0, myData.number("hCount", defaultGridCount));
    // Seven entries in three columns need three rows. Fewer entries still get the rows of vCount,
    // so the cells do not grow in a small level.
    const double rows = std::max(std::ceil(entries / columns), myData.number("vCount", defaultGridCount));
    const CellGrid grid(listSize(), columns, rows);
    format.cell = grid.cellSize();

    // Centres a list that does not fill its first row: two entries in three columns 100 wide move
    // right by 50. With a full row the indent is 0.
    const Point indent{isCentered() ? std::max(0.0, columns - entries) * format.cell.width / 2 : 0, 0};
    for (std::size_t index = 0; index < itemList.size(); ++index) {
        itemList[index]->formatItemDisplay(format);
        itemList[index]->listPosition = grid.cornerOf(index) + indent;
    }
}

void ObjectMemoryDisplay::layOutColumn(ObjectMemoryDisplayItem::Format format) {
    format.cell = listSize();
    for (std::size_t index = 0; index < itemList.size(); ++index) {
        itemList[index]->formatItemDisplay(format);
        // Four entries in a list 400 high start at 0, 100, 200 and 300.
        itemList[index]->listPosition = {0, double(index) * format.cell.height / double(itemList.size())};
    }
}

void ObjectMemoryDisplay::addItem(const XmlElement& item, const Ref<Bitmap>& scenePicture) {
    auto* entry =
        itemList.emplace_back(listSprite->add<ObjectMemoryDisplayItem>(item, scenePicture, game().rules()))
            .get();
    // The way of answering is fixed when the entry is made: a tap in matching mode, the start of a
    // drag in classic mode.
    if (game().rules().matching)
        entry->pointerDown.connect(*this, [this, entry] { matching.tapItem(*entry); });
    else
        entry->pointerDown.connect(*this, [this, entry] { dragging.startMoveItem(*entry); });
}

void ObjectMemoryDisplay::addPlacementSpots() {
    for (const auto& entry : itemList) {
        auto* spot = openSpots.emplace_back(placementSprite->add<ObjectMemoryPlacementSpot>(entry)).get();
        // Cancels the list's own offset, so that the spot works in scene coordinates: a list at
        // 20, 700 puts it at -20, -700.
        spot->setPosition({-myData.number("x"), -myData.number("y")});
        // In classic mode the spots need no handler, as dragging asks them whether they reach the
        // pointer.
        if (game().rules().matching) {
            spot->setHandCursor(true);
            spot->pointerDown.connect(*this, [this, spot] { matching.tapSpot(*spot); });
        }
    }
}

void ObjectMemoryDisplay::clearItems() {
    // The drag ends first, while the entry and the spots it works on are still there.
    cancelDrag();
    itemList.clear();
    openSpots.clear();
    listSprite->removeChildren();
    placementSprite->removeChildren();
    textOverlaySprite->removeChildren();
}

// Unlike clearItems, it also drops the pop-ups and the streak, so nothing carries over into
// another level.
void ObjectMemoryDisplay::abandonLevel() {
    clearItems();
    popups->removeChildren();
    matching.matchingStreak = 0;
    matching.allowNewMatch();
}

void ObjectMemoryDisplay::showMatchingPopup() {
    // The level ends when its menu goes, so this runs once.
    addedToStage.connect(game().level(), [this] { matching.showMatchingPopup(); });
}

void ObjectMemoryDisplay::handleCorrectItem(ObjectMemoryPlacementSpot& spot) {
    const ObjectMemoryDisplayItem& entry = *spot.correctItem;
    playFoundSound(1);
    entry.revealBitmap->setVisible(true);
    award(game().rules().points(entry.myData, matching.matchingStreak));
    spot.removeFromParent();
    // The temporary reference keeps the spot alive during the erasure. Neither the spot nor
    // anything reached through it should be used after this line.
    std::erase(openSpots, refTo(spot));
    if (openSpots.empty()) {
        showMessage(congratulations[randomIndex(std::size(congratulations))]);
        game().finishLevel();
    }
}

// Picks at random among the spots that show no hint yet. Null means that no hint can be given,
// either because none are left or because each open spot shows one.
ObjectMemoryPlacementSpot* ObjectMemoryDisplay::getHintSpot() const {
    Spots unhinted;
    std::ranges::remove_copy_if(openSpots, std::back_inserter(unhinted),
                                &ObjectMemoryPlacementSpot::showingHint);
    if (GameState::vars().hintsLeft <= 0 || unhinted.empty())
        return nullptr;
    return unhinted[randomIndex(unhinted.size())].get();
}

bool ObjectMemoryDisplay::showHint() {
    ObjectMemoryPlacementSpot* spot = getHintSpot();
    if (!spot)
        return false;
    // Casual mode uses up no hints, but getHintSpot still asks for at least one to be left.
    if (!game().rules().casual)
        --GameState::vars().hintsLeft;
    playSound("hintReveal");
    spot->showHint();
    // Asked again after the count and the spot have changed, to learn whether another hint is
    // possible. When the last hint is spent, this switches the hint off.
    if (!getHintSpot())
        GameState::vars().hintAvailable = "false";
    return true;
}

void ObjectMemoryDisplay::showMissedText(std::string text, Point at) {
    textOverlaySprite->showMissedText(std::move(text), at);
}

void ObjectMemoryDisplay::showMessage(std::string text) {
    // A list with a width shows the message 10 above its own middle, any other at a fixed point.
    const Point middle = myData.has("width") ? Rect::of(listSize()).center() - messageLift : sceneMiddle;
    textOverlaySprite->showMessage(std::move(text), middle);
}

void ObjectMemoryDisplay::showPopup(const Instruction& instruction) {
    // Only the latest pop-up is remembered, so hidePopup does not reach one shown before it.
    popup = popups->add<InstructionPanel>(instruction.text, instruction.height, instruction.y, popupTextFont)
                .get();
    // Takes the list's x off again, so that its offset does not shift the box.
    if (isCentered())
        popup->setX(popup->x() - myData.number("x"));
    if (instruction.withTapLine)
        addGlowingText(*popup, "Tap to begin!", tapLineCorner, {popupTextFont, tapLineSize});
}

void ObjectMemoryDisplay::hidePopup() {
    if (popup)
        popup->removeFromParent();
}

void ObjectMemoryDisplay::hidePopupOnPress(Task task) {
    // At most one press is awaited: a new call replaces the earlier one, whose task then never
    // runs.
    awaitedPress.cancel();
    awaitedPress = game().stage()->pointerDown.connect(game().level(), [this, task = std::move(task)] {
        // A press during a pause does not count, and the wait goes on.
        if (GameState::vars().gamePaused.isTrue())
            return;
        // Ends the wait before the task runs, so that a task may call hidePopupOnPress itself
        // without having its new wait cancelled here.
        awaitedPress.cancel();
        hidePopup();
        if (task)
            task();
    });
}

} // namespace games
