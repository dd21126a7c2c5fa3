#pragma once

#include "platform/base/Log.h"
#include "platform/events/Callback.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

/// The replaceable log of the app controller and the game host: the developer trace, unless it is made with
/// another sink such as the testing console.
class LogFunction {
public:
    static constexpr int errorLevel = 2;

    using Sink = platform::Callback<void(const std::string& message, int level)>;

    LogFunction() = default;
    explicit LogFunction(Sink sink) : sink(std::move(sink)) {}

    void operator()(const std::string& message, int level = 0) const {
        if (sink)
            sink(message, level);
        else
            platform::trace(message);
    }

    /// To this log and to the debug log.
    void withDebug(const std::string& message, int level = 0) const {
        (*this)(message, level);
        textDebug(message);
    }

private:
    Sink sink;
};

} // namespace qfgamewrapper
