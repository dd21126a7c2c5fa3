#pragma once

#include "platform/events/CodeDomain.h"

namespace framework {

/// For a class of which a module has one instance that the rest of the module must find.
template <class T>
class Referenced {
public:
    /// Null until there is one, and after it has gone.
    static T* REFERENCE() { return platform::statics<platform::Weak<T>>().get(); }

protected:
    static void setReference(T& instance) { platform::statics<platform::Weak<T>>() = &instance; }
};

} // namespace framework
