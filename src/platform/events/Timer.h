#pragma once

#include "platform/events/Signal.h"

namespace platform {

/// A repeating timer that can be stopped and started again. It stops when it is destroyed.
class Timer {
public:
    static constexpr int endless = 0;

    explicit Timer(double intervalMs, int repeatCount = endless);

    /// The next tick comes a whole interval from now. Does nothing while running.
    void start();
    void stop();
    /// Stops, and forgets the ticks so far.
    void reset();
    /// A running timer starts its interval anew.
    void setIntervalMs(double interval);

    bool running() const { return ticking.active(); }
    int tickCount() const { return ticks; }

    Signal<> ticked;
    /// Follows the last tick of a timer that has a repeat count.
    Signal<> completed;

private:
    void tick();

    double intervalMs;
    int repeatCount;
    int ticks = 0;
    Handle ticking;
    Owner owner;
};

} // namespace platform
