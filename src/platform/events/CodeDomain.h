#pragma once

#include "platform/events/EventScope.h"
#include "platform/events/Owner.h"

#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace platform {

/// The world of one loaded module, or of the program itself: its statics, callbacks, tweens and sounds.
/// One domain is current at any time, and every callback runs in the one that registered it.
class CodeDomain : public std::enable_shared_from_this<CodeDomain> {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    /// Makes a domain current for as long as the scope lives.
    class Scope {
    public:
        explicit Scope(CodeDomain& domain);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CodeDomain* previous;
    };

    /// Whoever makes a domain closes it.
    static std::shared_ptr<CodeDomain> create();
    static CodeDomain& current();

    /// The domain's one `T`, default-constructed on first use. Statics are destroyed in reverse order.
    template <class T>
    T& statics() {
        static const std::size_t slot = slotOf(typeid(T));
        if (void* existing = find(slot))
            return *static_cast<T*>(existing);
        const Scope scope(*this);
        return *static_cast<T*>(store(slot, std::make_shared<T>()));
    }

    /// Runs `work` in this domain as one event: an error ends it, and goes to `reportError`.
    template <class Work>
    void runEvent(Work&& work) {
        const EventScope event;
        try {
            const Scope scope(*this);
            work();
        } catch (const std::exception& error) {
            reportError(error);
        }
    }

    /// Hands an uncaught error to the error handler, or without one to standard error.
    void reportError(const std::exception& error);
    void setErrorHandler(ErrorHandler handler);

    /// Ends the domain's callbacks at once, and destroys its statics after the event in progress.
    void close();
    bool isClosed() const { return closed; }

    /// An owner for what should last as long as the domain.
    Owner& callbacks() { return owner; }

private:
    static std::size_t slotOf(const std::type_info& type);
    void* find(std::size_t slot) const { return slot < slots.size() ? slots[slot].get() : nullptr; }
    void* store(std::size_t slot, std::shared_ptr<void> instance);
    void destroyStatics();

    Owner owner;
    std::vector<std::shared_ptr<void>> slots;
    std::vector<std::size_t> creationOrder;
    ErrorHandler errorHandler;
    bool closed = false;
};

/// The current domain's one `T`. Use it wherever a mutable static would stand: a module then starts afresh
/// on each load, and so does every test.
template <class T>
T& statics() {
    return CodeDomain::current().statics<T>();
}

} // namespace platform
