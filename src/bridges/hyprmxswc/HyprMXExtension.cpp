/*
 * Merges two sources of events, native status codes and the arguments of a new invocation of the
 * app, into one signal, and passes commands on to the extension. Both sources are connected on
 * construction.
 */
#include "bridges/hyprmxswc/HyprMXExtension.h"

#include "platform/Application.h"
#include "platform/base/Log.h"

namespace bridges {

using namespace platform;

HyprMXExtension::HyprMXExtension() {
    trace("HyprMXExtension::contructor v1.3");
    extension.requiredContext().status.connect(
        extension, [this](const StatusEvent& event) { onStatusEvent(event.code); });
    Application::current().invoked.connect(extension, [this](const ValueList& arguments) {
        // An invocation without arguments reports nothing. The first argument is passed on
        // unfiltered, so listeners must expect names other than the known events.
        if (!arguments.empty())
            reported.emit(arguments[0].toText());
    });
}

void HyprMXExtension::onStatusEvent(const std::string& code) {
    trace("HyprMXExtension::onStatusEvent - " + code);
    // Other status codes are traced but not reported.
    if (code == EVENT_OFFER_AVAILABLE || code == EVENT_NO_OFFERS_AVAILABLE || code == EVENT_ERROR)
        reported.emit(code);
}

void HyprMXExtension::init(const std::optional<std::string>& distributorId,
                           const std::optional<std::string>& propertyId) {
    extension.call("initFunctionKey", {distributorId, propertyId});
}

void HyprMXExtension::overrideUserId(const std::string& userId) {
    extension.call("overrideFunctionKey", {userId});
}

void HyprMXExtension::prepare() {
    extension.call("prepareFunctionKey");
}

void HyprMXExtension::show() {
    extension.call("showFunctionKey");
}

} // namespace bridges
