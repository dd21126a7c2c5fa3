#pragma once

#include "platform/base/Value.h"
#include "platform/events/Binding.h"

#include <functional>

namespace platform {

template <class Signature>
class Callback;

/// A function with an owner, for classes that keep a function to call later. Once the owner has died, a
/// call does nothing and gives a default value. It runs in the domain that made it, and its errors reach
/// the caller.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(Owner& owner, Function function) {
        if (function)
            bound = Binding::create<Bound>(owner, std::move(function));
    }

    explicit operator bool() const { return bound && bound->active(); }
    Handle handle() const { return Handle(bound); }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const EventScope event;
        const auto running = bound;
        const auto function = running->function;
        const CodeDomain::Scope scope(running->domain());
        return (*function)(std::forward<Args>(args)...);
    }

    /// Calls it as an event of its own: an error is reported to its domain instead of the caller.
    void notify(Args... args) const {
        if (!*this)
            return;
        const auto running = bound;
        const auto function = running->function;
        running->domain().runEvent([&] { (*function)(std::forward<Args>(args)...); });
    }

    /// Like `notify`, after which the callback has ended.
    void notifyOnce(Args... args) const {
        if (!*this)
            return;
        const auto running = bound;
        const auto function = running->function;
        running->cancel();
        running->domain().runEvent([&] { (*function)(std::forward<Args>(args)...); });
    }

private:
    struct Bound final : Binding {
        explicit Bound(Function target) : function(std::make_shared<const Function>(std::move(target))) {}
        void release() override { EventScope::keepAlive(std::move(function)); }

        std::shared_ptr<const Function> function;
    };

    std::shared_ptr<Bound> bound;
};

/// A function value that is safe to hand to another module.
inline Value bindFunction(Owner& owner, Value::Function function) {
    return Value(Value::Function(Callback<Value(const ValueList&)>(owner, std::move(function))));
}

} // namespace platform
