#pragma once

#include "platform/events/Schedule.h"

#include <vector>

namespace games {

/// What one frame takes from the clock, and what it pays for that.
struct TimeRate {
    double seconds;
    double points;
};

/// Empties `timeLeft` into `score`, frame by frame, and calls `onEmpty` in the frame that leaves nothing. A
/// frame uses the first rate that takes less than is left, or else the last. It ends early with `owner`.
void turnTimeIntoPoints(platform::Owner& owner, std::vector<TimeRate> rates, platform::Task onEmpty);

/// Runs `task` in the frame that is `count` frames away.
void afterFrames(platform::Owner& owner, int count, platform::Task task);

} // namespace games
