#pragma once

#include <string>

namespace qfgamewrapper {

/// Tells the game-data client who is speaking, and reports the device identifier through it.
void startGameData(const std::string& platformName);

} // namespace qfgamewrapper
