#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qfgamewrapper {

/// Configuration values that games and overlays can read.
class GameConfig {
public:
    static std::optional<std::string> get(std::string_view name);
    static bool is(std::string_view name, std::string_view value) { return get(name) == value; }
    static void set(std::string_view name, const std::optional<std::string>& value);

    /// From the setting "var": "name,value" entries separated by "|", or by ";" where there is no "|".
    static void fill(std::string_view entries);

    /// Replaces each name in curly braces by its value, or by "null", also inside the values put in. A stray
    /// brace, and a name met again inside its own value, stay as written.
    static std::string replaceText(std::string text);
};

} // namespace qfgamewrapper
