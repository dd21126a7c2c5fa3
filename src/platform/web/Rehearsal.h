#pragma once

#include <functional>

namespace platform {

/// How long a rehearsal may take.
struct RehearsalLimits {
    int processorSeconds = 1;
    /// Of the clock on the wall. A copy that waits this long without finishing is stuck rather than busy.
    int waitSeconds = 5;
};

/// Whether `work` comes to its end within the limits, without a crash or an error. It runs in a copy of the
/// process, so nothing that it changes lasts. The copy has no other threads: `work` must keep away from
/// libraries that have some, such as those for text and sound.
bool survivesRehearsal(const std::function<void()>& work, RehearsalLimits limits = {});

} // namespace platform
