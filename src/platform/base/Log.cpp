/*
 * All three channels meet in `write`, which prefers the sink that was set and otherwise uses
 * standard error.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

LogSink replacement;

void write(LogChannel channel, std::string_view line) {
    // The sink also gets trace lines while tracing is off, and problem lines without their prefix.
    if (replacement)
        return replacement(channel, line);

    // Read once, so later changes to the environment have no effect.
    static const bool tracing = std::getenv("WYRMHOLLOW_TRACE") != nullptr;
    if (channel == LogChannel::Trace && !tracing)
        return;
    const std::string text =
        (channel == LogChannel::Problem ? "wyrmhollow: " : "") + std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

void trace(std::string_view line) {
    write(LogChannel::Trace, line);
}

void logToDevice(std::string_view line) {
    write(LogChannel::Device, line);
}

void reportProblem(std::string_view line) {
    write(LogChannel::Problem, line);
}

void setLogSink(LogSink sink) {
    replacement = std::move(sink);
}

} // namespace platform
