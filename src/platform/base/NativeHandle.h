#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* pointer) const {
        release(pointer);
    }
};

/// Owns an object of a C library, which `release` frees.
template <class T, auto release>
using NativeHandle = std::unique_ptr<T, Releaser<release>>;

} // namespace platform
