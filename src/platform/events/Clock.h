#pragma once

namespace platform {

/// Where the event loop gets its time, and how it waits.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started; never goes back.
    virtual double nowMs() const = 0;
    /// Milliseconds since 1970.
    virtual double epochMs() const = 0;
    /// Sleeps until `deadlineMs`, or less when input arrives, which it then delivers.
    virtual void waitUntil(double deadlineMs) = 0;
};

} // namespace platform
