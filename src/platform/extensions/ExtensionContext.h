#pragma once

#include "platform/events/Object.h"
#include "platform/events/Signal.h"

namespace platform {

class Extension;

struct StatusEvent {
    std::string code;
    std::string level;
};

/// The app's end of a native extension: calls by name go in, status events come out.
class ExtensionContext final : public Object {
public:
    /// Null when this device has no such extension.
    static Ref<ExtensionContext> create(const std::string& id, const std::string& type = {});
    static bool isAvailable(const std::string& id);

    ExtensionContext(std::shared_ptr<Extension> extension, std::string id, std::string type);

    const std::string& id() const { return extensionId; }
    const std::string& type() const { return contextType; }

    /// Throws an `Error` when the native side fails.
    Value call(const std::string& function, const ValueList& arguments = {});

    /// Each arrives as an event of its own, never inside a call.
    Signal<const StatusEvent&> status;

    /// For the native side.
    void sendStatus(StatusEvent event, double delayMs = 0);
    /// Answers through `Application::invoked`, as a screen outside the app does.
    void invokeApp(ValueList arguments, double delayMs = 0);

private:
    std::shared_ptr<Extension> extension;
    std::string extensionId;
    std::string contextType;
    /// Status events outlast whichever module happened to make the call.
    std::shared_ptr<CodeDomain> home;
};

} // namespace platform
