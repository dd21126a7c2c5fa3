/*
 * Drives timers and frames from one loop, which waits for whichever is due first, runs just that,
 * and then looks again. Timers sit in a map sorted by due time; frame tasks sit in a list that is
 * walked once per frame. The free functions at the end wrap an owner and a function into a
 * callback and pass it to the current loop.
 */
#include "platform/events/EventLoop.h"

#include "platform/base/Ambient.h"
#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"

#include <cmath>

namespace platform {
namespace {

constinit Ambient<EventLoop> ambient("event loop");

/// Sums of frame intervals miss a whole number by less than this.
constexpr double toleranceMs = 1e-6;

/// Keeps the beat after a short delay, and starts a new one after a stall.
double nextBeat(double dueMs, double intervalMs, double now) {
    // With 100 due and an interval of 10, a run at 104 is followed by 110, but a late one at 125
    // by 135.
    return dueMs + intervalMs > now ? dueMs + intervalMs : now + intervalMs;
}

} // namespace

EventLoop::EventLoop(Clock& clock) : time(clock), nextFrameMs(clock.nowMs() + 1000 / framesPerSecond) {
    ambient.enter(*this);
}

EventLoop::~EventLoop() {
    ambient.leave();
}

EventLoop& EventLoop::current() {
    return ambient.get();
}

void EventLoop::run() {
    runFor(infinity);
}

void EventLoop::runFor(double durationMs) {
    const double endMs = time.nowMs() + durationMs;
    while (!quitting) {
        const double dueMs = nextDueMs();
        // Work due exactly at the end still runs, because returning takes both a later due time
        // and a clock that has reached the end.
        if (dueMs > endMs + toleranceMs && time.nowMs() >= endMs)
            return;
        time.waitUntil(std::min(dueMs, endMs));
        // The wait may end early for input, which can quit the loop or change what is due, so both
        // are checked again.
        if (!quitting && nextDueMs() <= time.nowMs() + toleranceMs)
            runNextDue();
    }
}

void EventLoop::setFrameRate(double rate) {
    if (std::isnan(rate))
        return;
    framesPerSecond = std::clamp(rate, 1.0, 240.0);
    // A higher rate pulls the pending frame closer; a lower one leaves it in place and counts from
    // the frame after.
    nextFrameMs = std::min(nextFrameMs, time.nowMs() + 1000 / framesPerSecond);
}

Handle EventLoop::schedule(Callback<void()> task, double delayMs, double intervalMs) {
    // A negative or NaN delay fails the comparison and becomes 0. Tasks with equal due times run
    // in the order of scheduling.
    timers.emplace(time.nowMs() + (delayMs > 0 ? delayMs : 0), TimedTask{task, intervalMs});
    return task.handle();
}

Handle EventLoop::addFrameTask(Callback<void()> task) {
    frameTasks.push_back(task);
    return task.handle();
}

std::size_t EventLoop::taskCount() const {
    return std::ranges::count_if(timers, [](const auto& timer) { return bool(timer.second.task); }) +
           std::ranges::count_if(frameTasks, [](const auto& task) { return bool(task); });
}

double EventLoop::nextDueMs() const {
    return timers.empty() ? nextFrameMs : std::min(nextFrameMs, timers.begin()->first);
}

void EventLoop::runNextDue() {
    if (!timers.empty() && timers.begin()->first <= nextFrameMs)
        runTimer();
    else
        runFrame();
}

void EventLoop::runTimer() {
    // Taken out of the map before it runs, so the task can schedule others freely; a repeating one
    // goes back under its new time.
    auto entry = timers.extract(timers.begin());
    const TimedTask& timer = entry.mapped();
    if (timer.intervalMs == 0)
        return timer.task.notifyOnce();

    timer.task.notify();
    if (timer.task) {
        entry.key() = nextBeat(entry.key(), timer.intervalMs, time.nowMs());
        timers.insert(std::move(entry));
    }
}

void EventLoop::runFrame() {
    nextFrameMs = nextBeat(nextFrameMs, 1000 / framesPerSecond, time.nowMs());
    std::erase_if(frameTasks, [](const auto& task) { return !task; });

    // Tasks may add tasks, which move the list and wait for the next frame.
    for (std::size_t index = 0, count = frameTasks.size(); index < count && !quitting; ++index)
        frameTasks[index].notify();
    frameEnded.emit();
}

double nowMs() {
    return EventLoop::current().clock().nowMs();
}

double epochMs() {
    return std::floor(EventLoop::current().clock().epochMs());
}

Handle post(Owner& owner, Task task) {
    return afterMs(owner, 0, std::move(task));
}

Handle afterMs(Owner& owner, double delayMs, Task task) {
    return EventLoop::current().schedule({owner, std::move(task)}, delayMs, 0);
}

Handle everyMs(Owner& owner, double intervalMs, Task task) {
    // An interval below 1, or NaN, becomes 1, since 0 would mean a single run to `schedule`.
    const double interval = intervalMs >= 1 ? intervalMs : 1;
    return EventLoop::current().schedule({owner, std::move(task)}, interval, interval);
}

Handle everyFrame(Owner& owner, Task task) {
    return EventLoop::current().addFrameTask({owner, std::move(task)});
}

} // namespace platform
