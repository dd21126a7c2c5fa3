#include "bridges/tavi/TAVI.h"

#include "bridges/ExtensionBridge.h"

namespace bridges {

using namespace platform;

namespace {

struct TaviBridge : ExtensionBridge {
    TaviBridge() : ExtensionBridge(TAVI::extensionId, "TAVIExtension") {}
};

std::optional<std::string> ask(const std::string& function) {
    auto& bridge = statics<TaviBridge>();
    return bridge.context() ? bridge.tryCall(function).value_or("").asText() : "unknown";
}

} // namespace

std::optional<std::string> TAVI::getTAVI() {
    return ask("getTAVI");
}

std::optional<std::string> TAVI::getPackageName() {
    return ask("getPackageName");
}

void TAVI::logcat(const ValueList& arguments) {
    statics<TaviBridge>().tryCall("log", arguments);
}

} // namespace bridges
