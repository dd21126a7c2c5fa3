/*
 * Retires an object whose last reference has gone: its callbacks end now, its memory goes after
 * the event.
 */
#include "platform/events/Object.h"

#include "platform/events/CodeDomain.h"

#include <optional>

namespace platform {

Object::Deleter::Deleter() : home(CodeDomain::current().weak_from_this()) {}

void Object::Deleter::operator()(Object* object) const {
    const EventScope event;
    object->endLife();
    EventScope::keepAlive({object, [domain = home.lock()](const Object* retired) {
                               std::optional<CodeDomain::Scope> scope;
                               // If the home domain is gone by then, the object is still deleted,
                               // under whichever domain is current.
                               if (domain)
                                   scope.emplace(*domain);
                               delete retired;
                           }});
}

} // namespace platform
