/*
 * Lays the clue cards out in one row and turns them from the left, with `activeItem` as the shared
 * position. After the cards are added, `renderDisplay` sizes them and activates the first. A tap
 * or a penalty goes through `turnNextCard`, which activates the following card when the turn ends.
 * A find runs `flipRemainingCards` instead, whose timers belong to `settlement` and end by
 * emitting `settled`.
 */
#include "games/hiddenDetective/HiddenDetectiveDisplay.h"

#include "framework/core/Utility.h"
#include "games/common/InstructionPanel.h"
#include "games/common/Plates.h"
#include "games/common/Scenes.h"
#include "games/common/Sounds.h"
#include "platform/tween/Tween.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr std::size_t mostRoomyCards = 6;
constexpr double roomySize = 18;
constexpr double crampedSize = 14;
constexpr double scoreSize = 24;
constexpr Point scoreRise{0, 10};
constexpr double toolFindPoints = 100;
constexpr double unusedCardPoints = 50;
// In seconds.
constexpr double plainSettlement = 1.25;
constexpr double beforeUnusedCards = 1;
constexpr double betweenUnusedCards = 0.6;
constexpr double afterUnusedCards = 1;

void cardFlipSound(std::size_t index) {
    playFoundSound(static_cast<int>(index) + 2);
}

} // namespace

// The layers are added in the order of their declaration, so scores lie over the cards and the
// panel over both. `popupTextFont` is declared before `scoreTexts`, which is built with it.
HiddenDetectiveDisplay::HiddenDetectiveDisplay()
    : popupTextFont(GameState::text("font2")), scoreTexts(add<PopupTexts>(popupTextFont, scoreSize)) {
    panelLayer->ignorePointer();
}

void HiddenDetectiveDisplay::receiveData(const XmlElement& itemXml) {
    myData = itemXml;
    // A panel centres itself on a row that spans the screen; this keeps it so on a narrower one.
    panelLayer->setX((myData.number("width") - SCENE_WIDTH) / 2);
    renderDisplay();
}

void HiddenDetectiveDisplay::clearItems() {
    // Cancelled first, since the waiting calls hold indices into the list that is emptied next.
    settlement.cancelCallbacks();
    itemList.clear();
    cardLayer->removeChildren();
    activeItem = 0;
}

void HiddenDetectiveDisplay::clear() {
    clearItems();
    hidePopup();
    scoreTexts->removeChildren();
}

void HiddenDetectiveDisplay::addClueCard(const XmlElement& entry, Clue clue, Dealt dealt) {
    auto& card = *itemList.emplace_back(cardLayer->add<HiddenDetectiveClueCard>(entry, std::move(clue)));
    card.startShowFront = dealt == Dealt::FaceUp;
    card.pointerDown.connect(card, [this, &card] {
        // All cards listen, but just the active one answers. It is the card at `activeItem`, so
        // `turnNextCard` turns the one that was pressed.
        if (!card.isActive())
            return;
        cardTapped.emit();
        turnNextCard();
    });
}

void HiddenDetectiveDisplay::renderDisplay() {
    const TextFormat cardFormat{.font = popupTextFont,
                                .size = itemList.size() > mostRoomyCards ? crampedSize : roomySize,
                                .color = parseColor(Utility::replaceText(myData.attribute("color"))),
                                .align = parseTextAlign(Utility::replaceText(myData.attribute("align")))};
    const CellGrid grid({myData.number("width"), myData.number("height")}, double(itemList.size()), 1);
    for (std::size_t index = 0; index < itemList.size(); ++index) {
        itemList[index]->formatItemDisplay(cardFormat, grid.cellSize(), myData.number("margin"));
        itemList[index]->setPosition(grid.cornerOf(index));
    }
    // The layout has built the cards anew, face down, so the order starts again from the left.
    activeItem = 0;
    activeNextCard();
}

void HiddenDetectiveDisplay::activeNextCard() {
    if (activeItem < itemList.size())
        itemList[activeItem]->activateCard();
}

void HiddenDetectiveDisplay::flipPenaltyCard() {
    // Tests the position and not whether a card is active, because a penalty can fall while one
    // card is still turning and the next is not active yet.
    if (activeItem < itemList.size())
        turnNextCard();
}

void HiddenDetectiveDisplay::turnNextCard() {
    HiddenDetectiveClueCard& card = *itemList[activeItem];
    // The position moves on before the turn starts, so a penalty during the turn takes the
    // following card. The callback then activates whichever card is next by that time.
    cardFlipSound(activeItem++);
    card.revealItem([this] { activeNextCard(); });
    cardTurned.emit(card.type());
}

void HiddenDetectiveDisplay::flipRemainingCards() {
    if (activeItem >= itemList.size())
        return settleAfter(plainSettlement);
    if (HiddenDetectiveClueCard& card = *itemList[activeItem]; card.startShowFront) {
        card.showCheck();
        award(card, toolFindPoints);
        return settleAfter(plainSettlement);
    }

    // One interval is taken off because the loop adds it before its first use. Three cards left
    // are scored after 1, 1.6 and 2.2 seconds for 50, 100 and 150 points, and `settled` follows
    // after 3.2.
    double seconds = beforeUnusedCards - betweenUnusedCards;
    for (double points = unusedCardPoints; activeItem < itemList.size(); points += unusedCardPoints) {
        itemList[activeItem]->deactivateCard();
        seconds += betweenUnusedCards;
        // The capture keeps this card's index while `activeItem` runs to the end of the list, so a
        // turn that finishes meanwhile finds no card to activate.
        delayedCall(settlement, seconds,
                    [this, index = activeItem++, points] { scoreUnusedCard(index, points); });
    }
    settleAfter(seconds + afterUnusedCards);
}

void HiddenDetectiveDisplay::scoreUnusedCard(std::size_t index, double points) {
    cardFlipSound(index);
    // Turned directly and not by `turnNextCard`, so `cardTurned` is not emitted and no further
    // card becomes active.
    itemList[index]->revealItem();
    award(*itemList[index], points);
}

void HiddenDetectiveDisplay::award(const HiddenDetectiveClueCard& card, double points) {
    scoreTexts->award(points, card.top() - scoreRise);
}

void HiddenDetectiveDisplay::settleAfter(double seconds) {
    delayedCall(settlement, seconds, [this] { settled.emit(); });
}

void HiddenDetectiveDisplay::showPopup(std::string text, double height, double y) {
    hidePopup();
    panelLayer->add<InstructionPanel>(std::move(text), height, y, popupTextFont);
}

} // namespace games
