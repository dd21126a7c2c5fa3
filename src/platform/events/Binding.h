#pragma once

#include "platform/events/CodeDomain.h"
#include "platform/events/Owner.h"

#include <memory>

namespace platform {

/// Something that will call back: a listener, a timer, a tween, a transfer. It belongs to an owner and to
/// the code domain that was current when it was made, runs in that domain, and ends with either.
class Binding : public std::enable_shared_from_this<Binding> {
public:
    virtual ~Binding() = default;

    bool active() const { return live; }
    void cancel();
    CodeDomain& domain() const { return *home; }

    /// The one way to make a binding.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Owner& owner, Args&&... args) {
        auto binding = std::make_shared<T>(std::forward<Args>(args)...);
        binding->attach(owner);
        return binding;
    }

protected:
    /// Runs once, when the binding ends. Its function may be running at that moment.
    virtual void release() = 0;

private:
    void attach(Owner& owner);

    std::shared_ptr<CodeDomain> home;
    bool live = true;
};

/// Ends one callback early. Dropping a handle changes nothing, and an empty or stale one is harmless.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Binding> binding) : binding(std::move(binding)) {}

    bool active() const;
    void cancel() const;

private:
    std::weak_ptr<Binding> binding;
};

} // namespace platform
