#include "bridges/ExtensionBridge.h"

#include "platform/base/Error.h"

namespace bridges {

using namespace platform;

ExtensionBridge::ExtensionBridge(std::string id, std::string contextType)
    : id(std::move(id)), contextType(std::move(contextType)) {}

ExtensionContext* ExtensionBridge::context() {
    if (!opened)
        opened = ExtensionContext::create(id, contextType);
    return opened.get();
}

Value ExtensionBridge::call(const std::string& function, const ValueList& arguments) {
    if (!context())
        throw Error("this device has no extension " + id);
    return opened->call(function, arguments);
}

std::optional<Value> ExtensionBridge::tryCall(const std::string& function, const ValueList& arguments) {
    try {
        return context() ? std::optional(call(function, arguments)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace bridges
