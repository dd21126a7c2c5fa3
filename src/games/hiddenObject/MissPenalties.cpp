/*
 * Charges for a wrong tap once the free misses are used up: 25 points without a time limit, five
 * seconds on a countdown, and just the sound otherwise.
 */
#include "games/hiddenObject/MissPenalties.h"

#include "framework/GameState.h"
#include "games/common/Sounds.h"

#include <fmt/core.h>

namespace games {

namespace {

constexpr int mostRegainedMisses = 4;
constexpr int missPoints = 25;
constexpr int missSeconds = 5;

} // namespace

void MissPenalties::missed(LevelClock& clock, PopupTexts& popups, platform::Point at) {
    if (freeMissCount > 0) {
        --freeMissCount;
        return;
    }
    playSound("missedClick");
    if (!clock.isTimed()) {
        framework::GameState::vars().score -= missPoints;
        popups.showMissedText(fmt::format("-{}", missPoints), at);
    } else if (clock.countsDown()) {
        popups.showMissedText(fmt::format("-{} sec", missSeconds), at);
        clock.spend(missSeconds);
    }
}

void MissPenalties::objectFound() {
    // A full stock of five is left alone. After two misses it is 3, one find makes it 4, and
    // further finds add nothing.
    if (freeMissCount < mostRegainedMisses)
        ++freeMissCount;
}

} // namespace games
