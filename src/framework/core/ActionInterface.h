#pragma once

#include <string>

namespace framework {

/// Something that takes action texts.
class ActionInterface {
public:
    virtual ~ActionInterface() = default;

    virtual void performAction(const std::string& actionText) = 0;
};

} // namespace framework
