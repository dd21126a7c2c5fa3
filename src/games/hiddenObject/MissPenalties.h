#pragma once

#include "games/common/LevelClock.h"
#include "games/common/PopupTexts.h"

namespace games {

/// What one level's misses cost. The first five are free, and each find gives one back, up to four.
class MissPenalties {
public:
    /// Takes time, or in an untimed level points, and says so at `at`. Casual play keeps its time.
    void missed(LevelClock& clock, PopupTexts& popups, platform::Point at);
    void objectFound();

private:
    int freeMissCount = 5;
};

} // namespace games
