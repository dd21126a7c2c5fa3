/*
 * Spreads work over frames: one helper repeats a step until it reports the end, and both public
 * functions are built on it.
 */
#include "games/common/TimeIntoPoints.h"

#include "framework/GameState.h"
#include "games/common/LevelClock.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

/// Calls `step` on every frame until it gives true, and then `onDone`.
void everyFrameUntil(Owner& owner, std::function<bool()> step, Task onDone) {
    // Shared with the callback, which has to cancel a handle that exists only once `everyFrame`
    // has returned.
    const auto frames = std::make_shared<Handle>();
    *frames = everyFrame(owner, [frames, step = std::move(step), onDone = std::move(onDone)] {
        if (!step())
            return;
        // Cancelled before `onDone`, so the step is not run again whatever that task does.
        frames->cancel();
        onDone();
    });
}

/// True once the clock is empty.
bool payOneFrame(const std::vector<TimeRate>& rates) {
    Variables& vars = GameState::vars();
    if (vars.timeLeft > 0) {
        // The search stops before the last rate, which is thus the fallback, so `rates` must not
        // be empty. With rates of 10 and 1 seconds and 10 left, 10 is not less than 10, so 1 is
        // taken.
        const auto rate = std::find_if(rates.begin(), rates.end() - 1,
                                       [&](const TimeRate& each) { return each.seconds < vars.timeLeft; });
        vars.score += rate->points;
        setTimeLeft(vars.timeLeft - rate->seconds);
    }
    return !(vars.timeLeft > 0);
}

} // namespace

void turnTimeIntoPoints(Owner& owner, std::vector<TimeRate> rates, Task onEmpty) {
    everyFrameUntil(
        owner, [rates = std::move(rates)] { return payOneFrame(rates); }, std::move(onEmpty));
}

void afterFrames(Owner& owner, int count, Task task) {
    // A count of 3 falls to 2, 1 and 0, so the task runs in the third frame. A count of 0 or less
    // acts like 1.
    everyFrameUntil(
        owner, [count]() mutable { return --count <= 0; }, std::move(task));
}

} // namespace games
