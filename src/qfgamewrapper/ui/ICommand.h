#pragma once

#include <memory>
#include <string>

namespace qfgamewrapper {

/// What a button does.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string getLabel() const = 0;
    virtual void execute() const = 0;
};

/// Commands never change, so buttons share them freely.
using Command = std::shared_ptr<const ICommand>;

} // namespace qfgamewrapper
