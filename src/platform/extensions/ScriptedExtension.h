#pragma once

#include "platform/extensions/Extension.h"

namespace platform {

/// Answers as one entry of a device file says: for each call a `result` or an `error`, and `events` that
/// follow it; an event with a list `invoke` in place of a `code` invokes the app. A call that is not listed
/// succeeds without a value.
class ScriptedExtension final : public Extension {
public:
    /// Throws an `Error` that says what is wrong with the script.
    explicit ScriptedExtension(Value script);

    Value call(ExtensionContext& context, const std::string& function, const ValueList& arguments) override;

private:
    Value script;
};

} // namespace platform
