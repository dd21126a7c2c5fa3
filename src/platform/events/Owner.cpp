/*
 * Lists an owner's bindings weakly, and cancels them when its life ends.
 */
#include "platform/events/Owner.h"

#include "platform/events/Binding.h"
#include "platform/events/EventScope.h"

#include <utility>

namespace platform {

Owner::~Owner() {
    endLife();
}

void Owner::cancelCallbacks() {
    if (bindings.empty())
        return;
    const EventScope scope;
    // The list is emptied first, so bindings added while these are cancelled neither disturb the
    // loop nor get cancelled by it.
    for (const auto& binding : std::exchange(bindings, {}))
        Handle(binding).cancel();
}

void Owner::own(const std::shared_ptr<Binding>& binding) {
    // Sweeping only when the list is full keeps it short at constant cost per entry.
    if (bindings.size() == bindings.capacity()) {
        std::erase_if(bindings, [](const auto& each) { return !Handle(each).active(); });
        bindings.reserve(2 * bindings.size());
    }
    bindings.push_back(binding);
}

std::weak_ptr<const void> Owner::lifeToken() const {
    // Made on first demand; once life has ended, the token given out is already expired.
    if (!life && !lifeEnded)
        life = std::make_shared<const char>();
    return life;
}

void Owner::endLife() {
    lifeEnded = true;
    life.reset();
    cancelCallbacks();
}

} // namespace platform
