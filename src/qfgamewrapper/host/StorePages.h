#pragma once

#include <string>

namespace qfgamewrapper {

class GameWrapper;

/// Followed by the package's name.
inline constexpr auto unlistedPackageLine =
    "Unable to determine link URL when trying to open app purchase page for: ";

/// Opens the page of one of the maker's apps: the listed one, or else the store's own for that id. Where the
/// store allows no links out, the more-games page opens instead.
void openStorePage(GameWrapper& host, const std::string& packageName);

} // namespace qfgamewrapper
