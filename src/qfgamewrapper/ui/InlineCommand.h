#pragma once

#include "platform/events/Callback.h"
#include "qfgamewrapper/ui/ICommand.h"

namespace qfgamewrapper {

/// Calls a function with fixed arguments, for as long as the function's owner lives.
class InlineCommand final : public ICommand {
public:
    using Function = platform::Callback<void(const platform::ValueList&)>;

    InlineCommand(std::string label, Function fnCallback, platform::ValueList args = {})
        : label(std::move(label)), fnCallback(std::move(fnCallback)), args(std::move(args)) {}

    /// A command whose function needs no arguments.
    static Command of(std::string label, platform::Owner& owner, std::function<void()> action) {
        Function function(owner, [action = std::move(action)](const platform::ValueList&) { action(); });
        return std::make_shared<InlineCommand>(std::move(label), std::move(function));
    }

    std::string getLabel() const override { return label; }
    void execute() const override { fnCallback(args); }

private:
    std::string label;
    Function fnCallback;
    platform::ValueList args;
};

} // namespace qfgamewrapper
