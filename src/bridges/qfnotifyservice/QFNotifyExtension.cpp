#include "bridges/qfnotifyservice/QFNotifyExtension.h"

#include "bridges/ExtensionBridge.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"

namespace bridges {

using namespace platform;

namespace {

struct NotifyBridge : ExtensionBridge {
    NotifyBridge() : ExtensionBridge(QFNotifyExtension::extensionId, "QFNotifyExtension") {}

    bool started = false;
};

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

QFNotifyExtension::QFNotifyExtension() {
    trace("in QFNotifyExtension Constructor");
    auto& bridge = statics<NotifyBridge>();
    if (bridge.started)
        return;
    trace("Creating extension context.");
    bridge.started = bridge.context() != nullptr;
    if (bridge.started)
        bridge.call("initExtension");
    else
        trace("Failed to create extension context.");
}

void QFNotifyExtension::checkPollService(const std::string& channel,
                                         const std::optional<std::string>& context) const {
    if (!std::ranges::all_of(channel, isWordCharacter))
        throw Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
    statics<NotifyBridge>().call("checkPollService", {channel, context});
}

} // namespace bridges
