/*
 * Places a panel of fixed width at the given height, draws its plate, and sets glowing text at a
 * fixed inset from the plate's corner.
 */
#include "games/common/InstructionPanel.h"

#include "games/common/Plates.h"
#include "games/common/PopupTexts.h"

namespace games {

using namespace platform;

namespace {

constexpr double panelLeft = 20;
constexpr double panelWidth = 560;
constexpr SolidPaint panelFill{0x333333, 0.95};
constexpr Outline panelOutline{2, 0.95};
constexpr Point textCorner{6, 5};
constexpr double textSize = 21;

} // namespace

InstructionPanel::InstructionPanel(std::string text, double height, double y, const std::string& font) {
    setPosition({panelLeft, y});
    // The plate is added first so that the text lies over it. Both use the panel's own
    // coordinates, so they move with it.
    drawPlate(*add<Shape>(), {0, 0, panelWidth, height}, panelFill, panelOutline);
    addGlowingText(*this, std::move(text), textCorner, {font, textSize});
}

} // namespace games
