/*
 * Turns a store's number into its name by using it as an index.
 */
#include "qfgamewrapper/PlatformType.h"

#include <array>

namespace qfgamewrapper {

std::string platformToString(PlatformType value) {
    // The order must match the enum: GOOGLEPLAY is 6 and finds names[6]. A negative number becomes
    // huge in the cast and gives "unknown".
    static constexpr std::array names{"nook",       "amazon",  "desktop",    "samsung", "appworld", "nabi",
                                      "googleplay", "ark",     "snappcloud", "ios",     "meep",     "mobiroo",
                                      "tstore",     "synapsy", "appebee",    "mobile8", "opera"};
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "unknown";
}

} // namespace qfgamewrapper
