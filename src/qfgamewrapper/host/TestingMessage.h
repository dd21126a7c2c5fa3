#pragma once

#include <string>

namespace qfgamewrapper {

/// In the desktop context a description of what was asked for stands in for ad networks and game services.
/// Gives true when it has, and false in any other context.
bool describeForTesting(const std::string& description);

} // namespace qfgamewrapper
