#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qfgamewrapper {

/// A link, split at its first "://".
struct SimpleURL {
    /// Absent when the link has no "://".
    std::optional<std::string> protocol;
    std::string rest;

    static SimpleURL parseString(std::string_view text);
    std::string toString() const;
};

} // namespace qfgamewrapper
