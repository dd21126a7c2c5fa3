/*
 * Chooses the teaching panels shown at the card row from flags that outlast a level. The flags of
 * panels shown once are cleared as they appear, while those of the tools wait for a find, so their
 * panels return with each attempt. levelStarted() must come first in a level, because the other
 * calls go by the variant it stores.
 */
#include "games/hiddenDetective/Tutorial.h"

namespace games {

namespace {

constexpr double lineHeight = 40;
constexpr double lineY = -60;
constexpr double firstClueY = -50;
constexpr double twoLinesHeight = 65;
constexpr double twoLinesY = -80;

} // namespace

void Tutorial::levelStarted(Variant chosen) {
    variant = chosen;
    // The variant is tested first, so a level with tools leaves the flag set and the panel can
    // still come in a later level without them.
    if (!usesTools(variant) && std::exchange(firstClue, false))
        row.showPopup("* Tap the leftmost card below to reveal the first clue", lineHeight, firstClueY);
    if (isLearningTool())
        showLine(variant == Variant::Glass ? "* Tap and hold to use the Magnifying Glass"
                                           : "* Tap and drag to use the Magic Eraser");
}

void Tutorial::toolCameUp() {
    if (isLearningTool())
        showLine(variant == Variant::Glass ? "* Drag the Glass around to search for the hidden item"
                                           : "* Drag around to erase areas and reveal objects");
}

void Tutorial::toolReleased() {
    if (isLearningTool())
        showTwoLines("* Tap where you discovered the hidden item, OR",
                     variant == Variant::Glass ? "* Tap and hold to search again"
                                               : "* Tap and drag to search again");
}

// Teaches at most one thing per card. If the first card turned is a location, the general lesson
// wins and firstRegion stays set, so the region lesson waits for the next location card.
void Tutorial::cardTurned(ClueType type) {
    row.hidePopup();
    if (std::exchange(secondClue, false))
        showTwoLines(variant == Variant::Words ? "* The name of the hidden item is gradually revealed"
                                               : "* Try to find the hidden item based on the clues",
                     "* You get more points the fewer cards you use!");
    else if (type == ClueType::LOCATION && std::exchange(firstRegion, false))
        showTwoLines("* X marks the spot!", "* The region clue shows which area the item is in");
}

void Tutorial::objectFound() {
    row.hidePopup();
    // A find in any variant ends the first play and with it the special clue order, but a tool
    // counts as learnt only by a find made with it.
    firstPlay = false;
    if (variant == Variant::Glass)
        firstMagnifying = false;
    if (variant == Variant::Eraser)
        firstLemon = false;
}

void Tutorial::secondObjectDealt() {
    if (usesTools(variant) && std::exchange(firstXray, false))
        showLine("* Hint: Use the X-ray (below) if you get stuck");
}

void Tutorial::xrayShown() {
    row.hidePopup();
    // A player who has opened the X-ray no longer needs the panel that points to it.
    firstXray = false;
}

bool Tutorial::needsFootOfScene() const {
    if (usesTools(variant))
        return firstMagnifying;
    return variant == Variant::Words ? secondClue : firstRegion;
}

// The tools are learnt separately, so a find with the glass leaves the eraser's panels to come.
bool Tutorial::isLearningTool() const {
    return (variant == Variant::Glass && firstMagnifying) || (variant == Variant::Eraser && firstLemon);
}

void Tutorial::showLine(std::string text) {
    row.showPopup(std::move(text), lineHeight, lineY);
}

void Tutorial::showTwoLines(const std::string& first, const std::string& second) {
    row.showPopup(first + "\n" + second, twoLinesHeight, twoLinesY);
}

} // namespace games
