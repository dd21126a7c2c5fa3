#pragma once

#include <string>

namespace qfgamewrapper {

/// The store page of one of the maker's other apps.
struct AppPurchasePageLinks {
    /// As games and the launcher name the app.
    std::string packageName;
    std::string url;
};

} // namespace qfgamewrapper
