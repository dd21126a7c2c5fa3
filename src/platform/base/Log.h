#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogChannel { Trace, Device, Problem };

/// A line for developers. It shows only when the environment variable WYRMHOLLOW_TRACE is set.
void trace(std::string_view line);

/// A line of the device's log, which on a desktop is standard error.
void logToDevice(std::string_view line);

/// One clear line on standard error about something that went wrong, such as a file that cannot be used.
void reportProblem(std::string_view line);

using LogSink = std::function<void(LogChannel, std::string_view)>;

/// Sends all three channels to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);

} // namespace platform
