#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace platform {

/// A list of listeners. They run in the order of connecting, higher priorities first, each as an event of
/// its own: one's error stops neither the others nor the sender. A listener may connect, cancel, or destroy
/// the signal; one connected meanwhile waits for the next time, and one cancelled meanwhile is skipped.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// `listener` takes all of the signal's arguments, or none.
    template <class Listener>
    Handle connect(Owner& owner, Listener listener, int priority = 0) {
        if constexpr (std::is_invocable_v<Listener, Args...>)
            return add({owner, std::move(listener)}, priority);
        else
            return add({owner, [inner = std::move(listener)](Args...) mutable { inner(); }}, priority);
    }

    bool hasListeners() const {
        return slots && std::ranges::any_of(*slots, [](const Slot& slot) { return bool(slot.callback); });
    }

    void disconnectAll() {
        if (const auto dropped = std::move(slots)) {
            for (const Slot& slot : *dropped)
                slot.callback.handle().cancel();
        }
    }

    void emit(Args... args) const {
        const auto listeners = slots;
        if (!listeners)
            return;
        const EventScope event;
        for (const Slot& slot : *listeners) {
            if ((isStopped(args) || ...))
                break;
            slot.callback.notify(args...);
        }
    }

private:
    struct Slot {
        Callback<void(Args...)> callback;
        int priority;
    };

    template <class T>
    static bool isStopped([[maybe_unused]] const T& argument) {
        if constexpr (std::is_base_of_v<Event, T>)
            return argument.isImmediatelyStopped();
        else
            return false;
    }

    Handle add(Callback<void(Args...)> callback, int priority) {
        auto next =
            slots ? std::make_shared<std::vector<Slot>>(*slots) : std::make_shared<std::vector<Slot>>();
        std::erase_if(*next, [](const Slot& slot) { return !slot.callback; });
        const auto place =
            std::ranges::find_if(*next, [&](const Slot& slot) { return slot.priority < priority; });
        next->insert(place, Slot{callback, priority});
        slots = std::move(next);
        return callback.handle();
    }

    // Replaced, never changed, so that a dispatch in progress keeps the list that it started with.
    std::shared_ptr<const std::vector<Slot>> slots;
};

} // namespace platform
