/*
 * Splits a settings string into entries, and each entry at its commas.
 */
#include "qfgamewrapper/NamedValue.h"

namespace qfgamewrapper {

using namespace platform;

std::vector<NamedValue> NamedValue::parseList(std::string_view list, std::string_view separator) {
    std::vector<NamedValue> entries;
    for (const std::string& entry : split(list, separator)) {
        const auto parts = split(entry, ",");
        // "a,1;b;c,2,3" gives a with 1, b without a value, and c with 2.
        entries.push_back({parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt});
    }
    return entries;
}

} // namespace qfgamewrapper
