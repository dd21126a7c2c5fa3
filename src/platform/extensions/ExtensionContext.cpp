/*
 * Connects the app with an extension's native side. Calls go straight through and return their
 * result, while status events and invocations are queued as timed tasks. Those tasks belong to the
 * context, so they are dropped if it dies first.
 */
#include "platform/extensions/ExtensionContext.h"

#include "platform/Application.h"
#include "platform/events/Schedule.h"
#include "platform/extensions/Extensions.h"

namespace platform {

Ref<ExtensionContext> ExtensionContext::create(const std::string& id, const std::string& type) {
    auto extension = Extensions::current().find(id);
    if (!extension)
        return nullptr;
    auto context = make<ExtensionContext>(std::move(extension), id, type);
    Extensions::current().contextCreated.emit(*context);
    return context;
}

bool ExtensionContext::isAvailable(const std::string& id) {
    return Extensions::current().find(id) != nullptr;
}

ExtensionContext::ExtensionContext(std::shared_ptr<Extension> extension, std::string id, std::string type)
    : extension(std::move(extension)), extensionId(std::move(id)), contextType(std::move(type)),
      home(CodeDomain::current().shared_from_this()) {}

Value ExtensionContext::call(const std::string& function, const ValueList& arguments) {
    // Listeners hear of the call before it is made, and an error of theirs does not prevent it.
    Extensions::current().called.emit(*this, function, arguments);
    return extension->call(*this, function, arguments);
}

void ExtensionContext::sendStatus(StatusEvent event, double delayMs) {
    // A task ends with the domain that was current when it was made, so the context's own is
    // entered first, whichever module is calling.
    const CodeDomain::Scope scope(*home);
    afterMs(*this, delayMs, [this, pending = std::move(event)] { status.emit(pending); });
}

void ExtensionContext::invokeApp(ValueList arguments, double delayMs) {
    const CodeDomain::Scope scope(*home);
    afterMs(*this, delayMs,
            [pending = std::move(arguments)] { Application::current().invoked.emit(pending); });
}

} // namespace platform
