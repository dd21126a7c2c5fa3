/*
 * Counts ticks on top of a repeating task, which exists only while the timer runs.
 */
#include "platform/events/Timer.h"

#include "platform/events/Schedule.h"

namespace platform {

Timer::Timer(double intervalMs, int repeatCount) : intervalMs(intervalMs), repeatCount(repeatCount) {}

void Timer::start() {
    if (!running())
        ticking = everyMs(owner, intervalMs, [this] { tick(); });
}

void Timer::stop() {
    ticking.cancel();
}

void Timer::reset() {
    stop();
    ticks = 0;
}

void Timer::setIntervalMs(double interval) {
    intervalMs = interval;
    if (running()) {
        stop();
        start();
    }
}

void Timer::tick() {
    ++ticks;
    const bool isLast = repeatCount != endless && ticks >= repeatCount;
    // Stopped before the listeners hear of it, so they find it idle and may start it again.
    if (isLast)
        stop();

    // A listener may destroy the timer, and `completed` with it.
    const Weak<Owner> alive(&owner);
    ticked.emit();
    if (isLast && alive)
        completed.emit();
}

} // namespace platform
