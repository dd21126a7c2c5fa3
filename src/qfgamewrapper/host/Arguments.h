#pragma once

#include "platform/base/Value.h"

namespace qfgamewrapper {

/// The arguments of a game's command or call by name, of which there may be fewer than expected.
class Arguments {
public:
    explicit Arguments(const platform::ValueList& values) : values(values) {}

    /// Undefined past the end.
    const platform::Value& operator[](std::size_t index) const { return platform::argumentAt(values, index); }

    /// `fallback` for one that is missing or null.
    std::string text(std::size_t index, const std::string& fallback = {}) const {
        return (*this)[index].isAbsent() ? fallback : (*this)[index].toText();
    }

private:
    const platform::ValueList& values;
};

} // namespace qfgamewrapper
