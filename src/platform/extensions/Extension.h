#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace platform {

/// The native side of an extension.
class Extension {
public:
    virtual ~Extension() = default;

    /// Throws an `Error` to fail the call.
    virtual Value call(ExtensionContext& context, const std::string& function,
                       const ValueList& arguments) = 0;
};

} // namespace platform
