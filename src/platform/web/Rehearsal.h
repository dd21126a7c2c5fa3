#pragma once

#include <functional>

namespace platform {

/// Whether `work` comes to its end within that much processor time, without a crash or an error. It runs in
/// a copy of the process, so nothing that it changes lasts. The copy has no other threads: `work` must keep
/// away from libraries that have some, such as those for text and sound.
bool survivesRehearsal(const std::function<void()>& work, int processorSeconds);

} // namespace platform
