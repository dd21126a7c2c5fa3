#pragma once

#include "platform/events/Owner.h"

#include <string>

namespace qfgamewrapper {

/// A game's way into the coins client.
class GameCoins : public platform::Owner {
public:
    /// Logs this device in, and then asks for the install bonus of `appId`.
    void coinsInit(const std::string& appId, int gameId);
    /// "Guest" until the device is logged in.
    static std::string coinsGetUsername();

    // The arguments of the last `coinsInit`.
    std::string coinsAppId;
    int coinsGameId = 0;
};

} // namespace qfgamewrapper
