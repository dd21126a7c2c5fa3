/*
 * Puts glowing marks where the player tapped, with a new cross for each miss and one check mark
 * that is used again for each find.
 */
#include "games/hiddenDetective/TapMarks.h"

#include "framework/GameState.h"
#include "games/common/Plates.h"
#include "games/common/PopupTexts.h"
#include "platform/text/TextField.h"

namespace games {

using namespace platform;

namespace {

constexpr double crossSize = 28;
constexpr Size checkSize{70, 70};

} // namespace

TapMarks::TapMarks(std::string font) : font(std::move(font)), checkMark(fittedCheckMark(checkSize)) {
    ignorePointer();
}

void TapMarks::markMiss(Point at) {
    const double size = crossSize * framework::GameState::vars().fontScale;
    const auto cross = make<TextField>("X", TextFormat{font, size, negativeTextColor});
    // The field must fit its text before place() measures it.
    cross->setAutoSize(AutoSize::Left);
    place(cross, at);
}

void TapMarks::markFind(Point at) {
    place(checkMark, at);
}

void TapMarks::place(const Ref<Node>& mark, Point at) {
    mark->setFilters({GlowFilter{.color = white}});
    // A mark whose bounds run from 0 to 70 has its centre at 35, so its origin goes 35 up and left
    // of the point.
    addChild(mark)->setPosition(at - mark->localBounds().center());
}

} // namespace games
