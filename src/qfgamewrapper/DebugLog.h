#pragma once

#include <functional>
#include <string>

namespace platform {
class Container;
} // namespace platform

namespace qfgamewrapper {

/// A line of the wrapper's one debug log. It goes nowhere unless the setting "dbg" asks for it. Keys and
/// secrets are never written here.
void textDebug(const std::string& message);

/// A line of the device's log under the wrapper's tag, whatever "dbg" says.
void logToDeviceAsWrapper(const std::string& message);

/// Switches the debug log on as "dbg" asks: "logcat" for the device's log, "true" for that and a panel in
/// `display`.
void startDebugLog(platform::Container& display);

/// Whether a guarded step's failure line ends with the error's message.
enum class ErrorMessage { Omitted, Appended };

/// Runs an optional step, whose failure is written to the debug log and stops nothing else. False when it
/// failed.
bool guarded(const std::string& failureLine, const std::function<void()>& step,
             ErrorMessage message = ErrorMessage::Omitted);

} // namespace qfgamewrapper
