#pragma once

#include "platform/events/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace framework {

/// What "externalAPICall" hands to the adapters.
struct ExternalCommand {
    static constexpr const char* noArgument = "undefined";

    std::string name;
    std::string argument = noArgument;
    std::vector<std::string> further;
};

/// An adapter to something outside the module. To each question it may have no answer.
class ExternalAPIBase : public platform::Object {
public:
    virtual void doAction(const ExternalCommand& /*command*/) {}
    virtual std::optional<double> random() { return std::nullopt; }
    virtual std::optional<std::string> resolveUpdatePath(const std::string& /*path*/) { return std::nullopt; }
    virtual std::optional<std::string> translateText(const std::string& /*text*/) { return std::nullopt; }
};

} // namespace framework
