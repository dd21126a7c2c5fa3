#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Clock.h"
#include "platform/events/Signal.h"

#include <map>

namespace platform {

/// Runs timers and frames, one after another on one thread, and sleeps between them. Code schedules its
/// work through Schedule.h; only the runtime and its hosts deal with the loop itself.
class EventLoop {
public:
    explicit EventLoop(Clock& clock);
    ~EventLoop();

    static EventLoop& current();

    /// Runs until `quit`.
    void run();
    /// Runs what falls due within the next `durationMs`, or until `quit`.
    void runFor(double durationMs);
    void quit() { quitting = true; }
    bool hasQuit() const { return quitting; }

    const Clock& clock() const { return time; }
    double frameRate() const { return framesPerSecond; }
    /// Kept between 1 and 240.
    void setFrameRate(double rate);

    /// An `intervalMs` of 0 runs the task once.
    Handle schedule(Callback<void()> task, double delayMs, double intervalMs);
    Handle addFrameTask(Callback<void()> task);

    /// How many timers and frame tasks are waiting.
    std::size_t taskCount() const;

    /// Follows the frame tasks of each frame: the moment to draw.
    Signal<> frameEnded;

private:
    struct TimedTask {
        Callback<void()> task;
        double intervalMs;
    };

    double nextDueMs() const;
    void runNextDue();
    void runTimer();
    void runFrame();

    Clock& time;
    std::multimap<double, TimedTask> timers;
    std::vector<Callback<void()>> frameTasks;
    double framesPerSecond = 60;
    double nextFrameMs;
    bool quitting = false;
};

} // namespace platform
