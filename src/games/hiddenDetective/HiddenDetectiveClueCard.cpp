/*
 * Wraps a `TurningCard` in the states of a clue: waiting, active, turned and checked. The
 * constructor just stores the clue; `formatItemDisplay` builds what is seen, and until then the
 * other methods have no card to change.
 */
#include "games/hiddenDetective/HiddenDetectiveClueCard.h"

#include "games/common/Plates.h"
#include "games/hiddenDetective/ClueFace.h"

namespace games {

using namespace platform;

namespace {

constexpr SolidPaint activeBack{0xFF0000, 0.6};
constexpr SolidPaint waitingBack{0x665566, 0.6};
constexpr double checkedAlpha = 0.5;

} // namespace

HiddenDetectiveClueCard::HiddenDetectiveClueCard(const XmlElement& entry, Clue clue)
    : myData(entry), clue(std::move(clue)) {
    setPointerChildren(false);
}

void HiddenDetectiveClueCard::formatItemDisplay(const TextFormat& cardFormat, Size cell, double margin) {
    removeChildren();
    cellWidth = cell.width;
    // The margin is shared by both sides: a cell 100 wide with a margin of 10 holds a card 90
    // wide, placed at 5.
    drawSize = {cell.width - margin, cell.height - margin};
    card = add<TurningCard>(drawSize, waitingBack, cardFormat.font);
    card->setPosition({margin / 2, margin / 2});
    card->face().add<ClueFace>(clue, myData, drawSize, cardFormat);
    deactivateCard();
    if (startShowFront)
        revealItem();
}

void HiddenDetectiveClueCard::activateCard() {
    if (startShowFront || !card)
        return;
    active = true;
    setHandCursor(true);
    card->paintBack(activeBack);
}

void HiddenDetectiveClueCard::deactivateCard() {
    active = false;
    setHandCursor(false);
}

void HiddenDetectiveClueCard::revealItem(Task onTurned) {
    // Deactivated before the turn, so a second press during it does nothing. If the card is not
    // laid out yet, `onTurned` is dropped uncalled.
    deactivateCard();
    if (card)
        card->turnTo(TurningCard::Side::Front, std::move(onTurned));
}

void HiddenDetectiveClueCard::showCheck() {
    if (!card)
        return;
    card->face().setAlpha(checkedAlpha);
    // Added to the card and not to its face, so the mark does not fade with the face.
    card->addChild(fittedCheckMark(drawSize));
}

} // namespace games
