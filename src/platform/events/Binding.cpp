/*
 * Ties each callback to its owner and its domain, and ends it once, whoever asks first.
 */
#include "platform/events/Binding.h"

#include "platform/events/EventScope.h"

#include <utility>

namespace platform {

void Binding::attach(Owner& owner) {
    const auto self = shared_from_this();
    home = CodeDomain::current().shared_from_this();
    owner.own(self);
    home->callbacks().own(self);
    // A closed domain has already cancelled its callbacks, so a binding made later has to end
    // here.
    if (home->isClosed())
        cancel();
}

void Binding::cancel() {
    if (!std::exchange(live, false))
        return;
    const EventScope scope;
    EventScope::keepAlive(shared_from_this());
    release();
}

bool Handle::active() const {
    const auto target = binding.lock();
    return target && target->active();
}

void Handle::cancel() const {
    if (const auto target = binding.lock())
        target->cancel();
}

} // namespace platform
