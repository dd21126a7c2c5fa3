#pragma once

#include "platform/events/Binding.h"

#include <functional>

// Time, as the app's code sees it. Each task runs as an event of its own, never inside the call that
// schedules it, and not at all once its owner has died.
namespace platform {

using Task = std::function<void()>;

/// Milliseconds since the app started.
double nowMs();
/// Whole milliseconds since 1970.
double epochMs();

/// Runs `task` as soon as the event in progress is over.
Handle post(Owner& owner, Task task);
Handle afterMs(Owner& owner, double delayMs, Task task);
/// Ticks that a stalled machine has missed are dropped, not made up for.
Handle everyMs(Owner& owner, double intervalMs, Task task);
/// Runs `task` before each frame is drawn, whether or not its owner is on the stage.
Handle everyFrame(Owner& owner, Task task);

} // namespace platform
