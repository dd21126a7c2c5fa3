/*
 * Forwards a named call with its arguments to one native extension through a shared bridge, and
 * turns a call that yields no value into null.
 */
#include "bridges/android/AndroidOS.h"

#include "bridges/ExtensionBridge.h"

namespace bridges {

using namespace platform;

namespace {

struct AndroidBridge : ExtensionBridge {
    AndroidBridge() : ExtensionBridge(AndroidOS::extensionId, "OSExtension") {}
};

} // namespace

Value AndroidOS::tryCallFunction(const std::string& name, const ValueList& arguments) {
    return statics<AndroidBridge>().tryCall(name, arguments).value_or(nullptr);
}

} // namespace bridges
