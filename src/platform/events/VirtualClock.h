#pragma once

#include "platform/events/Clock.h"

#include <algorithm>

namespace platform {

/// Time that passes only by waiting, and then at once.
class VirtualClock final : public Clock {
public:
    double nowMs() const override { return now; }
    double epochMs() const override { return startEpochMs + now; }
    void waitUntil(double deadlineMs) override { now = std::max(now, deadlineMs); }

private:
    static constexpr double startEpochMs = 1'800'000'000'000;

    double now = 0;
};

} // namespace platform
