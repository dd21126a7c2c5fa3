/*
 * Turns the game variables into one set of rules and works out speed, level size and points from
 * it. current takes a snapshot, so a later change of mode needs a new call.
 */
#include "games/objectMemory/MemoryRules.h"

#include "framework/GameState.h"
#include "games/common/LevelClock.h"

namespace games {

using namespace framework;

namespace {

constexpr double secondsPerObject = 7;
constexpr double secondsPerPreviewedPair = 10;
constexpr double challengeTimeShare = 0.75;

constexpr int smallestLevel = 3;
constexpr int largestMatchingLevel = 9;
constexpr int largestClassicLevel = 12;

constexpr double defaultPoints = 50;
constexpr double challengeFactor = 2;

} // namespace

MemoryRules MemoryRules::current() {
    const Variables& vars = GameState::vars();
    // A level without objects could never be finished, whatever a save may say.
    return {.matching = vars.matchingMode.isTrue(),
            .preview = vars.matchingPreview.isTrue(),
            .casual = vars.casualMode.isTrue(),
            .challenge = vars.challengeMode.isTrue(),
            .levelSize = std::max(1, platform::toInt(vars.itemsToMemorizePerLevel))};
}

// Three objects at 7 seconds get 21 real seconds, or 15.75 in a challenge, during which the clock
// runs through levelSeconds.
double MemoryRules::timeSpeed() const {
    const double seconds = matching && preview && !casual ? secondsPerPreviewedPair : secondsPerObject;
    return LevelClock::levelSeconds / (seconds * (challenge ? challengeTimeShare : 1)) / levelSize;
}

int MemoryRules::nextLevelSize(bool perfectRound) const {
    // The cap is applied before adding: 3 gives 4, 9 stays 9, and a 12 left from classic mode
    // comes down to 9.
    if (matching)
        return std::min(levelSize, largestMatchingLevel - 1) + 1;
    if (perfectRound)
        return std::min(levelSize, largestClassicLevel - 1) + 1;
    // Never below three: both 3 and 1 give 3.
    return std::max(levelSize - 1, smallestLevel);
}

// The third pair in a row in a challenge earns 50 * 2 * 3 = 300 by default. In matching mode a
// streak of 0 earns nothing, so the pair has to be counted first.
double MemoryRules::points(const platform::XmlElement& item, unsigned streak) const {
    return item.number("points", defaultPoints) * (challenge ? challengeFactor : 1) * (matching ? streak : 1);
}

} // namespace games
