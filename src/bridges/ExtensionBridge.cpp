/*
 * Opens a native extension when it is first needed and passes calls and status events through it.
 * Every method goes through `context`, and they differ in how they treat a null from it: by
 * throwing, by an absent result or by doing nothing.
 */
#include "bridges/ExtensionBridge.h"

#include "platform/base/Error.h"
#include "platform/base/Json.h"

namespace bridges {

using namespace platform;

ExtensionBridge::ExtensionBridge(std::string id, std::string contextType)
    : id(std::move(id)), contextType(std::move(contextType)) {}

// A failed attempt isn't remembered: while `opened` is null, each use tries to create the context
// again.
ExtensionContext* ExtensionBridge::context() {
    if (!opened)
        opened = ExtensionContext::create(id, contextType);
    return opened.get();
}

ExtensionContext& ExtensionBridge::requiredContext() {
    if (!context())
        throw Error("this device has no extension " + id);
    return *opened;
}

Value ExtensionBridge::call(const std::string& function, const ValueList& arguments) {
    return requiredContext().call(function, arguments);
}

std::optional<Value> ExtensionBridge::tryCall(const std::string& function, const ValueList& arguments) {
    try {
        // A call that succeeds without a value still gives a present optional, so callers can tell
        // it from a failure.
        return context() ? std::optional(call(function, arguments)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ExtensionBridge::onStatus(std::string code, std::function<void(const Value&)> handler) {
    if (!context())
        return;
    opened->status.connect(*this,
                           [code = std::move(code), handler = std::move(handler)](const StatusEvent& event) {
                               if (event.code != code)
                                   return;
                               // Valid JSON that isn't an object, such as 12 or [1], is handed
                               // over as the original text, just like a level that can't be
                               // parsed.
                               const Value record = parseJson(event.level).value_or(Value());
                               handler(record.isMap() ? record : Value(event.level));
                           });
}

} // namespace bridges
