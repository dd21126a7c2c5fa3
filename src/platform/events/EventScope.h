#pragma once

#include <memory>

namespace platform {

/// Marks an event in progress. Scopes nest; when the outermost one ends, whatever was let go during the
/// event is destroyed.
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

    /// Holds `object` until the event in progress ends. Outside an event it is released at once.
    static void keepAlive(std::shared_ptr<const void> object);
};

} // namespace platform
