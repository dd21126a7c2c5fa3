#pragma once

#include <memory>

namespace bake {

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        release(object);
    }
};

/// An object of a C library, handed to `release` at the end of its life.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace bake
