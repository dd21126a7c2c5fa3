#pragma once

#include "platform/base/Error.h"

namespace platform {

/// Finds the one instance of a facility. Each facility keeps its own in its source file and fills it for
/// as long as the instance lives, so that code can reach only the facilities whose headers it includes.
template <class T>
class Ambient {
public:
    explicit constexpr Ambient(const char* name) : name(name) {}

    void enter(T& newcomer) {
        if (instance)
            throw Error(std::string("there already is a ") + name);
        instance = &newcomer;
    }

    void leave() { instance = nullptr; }

    T& get() const {
        if (!instance)
            throw Error(std::string("there is no ") + name);
        return *instance;
    }

private:
    const char* name;
    T* instance = nullptr;
};

} // namespace platform
