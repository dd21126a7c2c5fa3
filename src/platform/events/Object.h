#pragma once

#include "platform/events/Owner.h"

#include <memory>
#include <utility>

namespace platform {

class CodeDomain;

template <class T>
using Ref = std::shared_ptr<T>;

/// The base of everything that is made with `make` and held by `Ref`. When the last reference goes, its
/// callbacks end at once, and it is destroyed after the event in progress, in the domain that made it. So a
/// method may drop the object that it runs on.
class Object : public Owner, public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    class Deleter {
    public:
        Deleter();
        void operator()(Object* object) const;

    private:
        std::weak_ptr<CodeDomain> home;
    };
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    const Object::Deleter deleter;
    return Ref<T>(new T(std::forward<Args>(args)...), deleter);
}

/// A new reference to `object`; null inside its constructor and its destructor.
template <class T>
Ref<T> refTo(T& object) {
    return std::static_pointer_cast<T>(object.weak_from_this().lock());
}

} // namespace platform
