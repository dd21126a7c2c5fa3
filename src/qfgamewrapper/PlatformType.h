#pragma once

#include <string>

namespace qfgamewrapper {

/// The stores. Servers know them by these numbers.
enum class PlatformType {
    NOOK,
    AMAZON,
    DESKTOP,
    SAMSUNG,
    APPWORLD,
    NABI,
    GOOGLEPLAY,
    ARK,
    SNAPPCLOUD,
    IOS,
    MEEP,
    MOBIROO,
    TSTORE,
    SYNAPSY,
    APPEBEE,
    MOBILE8,
    OPERA,
};

/// Such as "googleplay"; "unknown" for a number that is no store's.
std::string platformToString(PlatformType value);

} // namespace qfgamewrapper
