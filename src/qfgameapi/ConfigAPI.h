#pragma once

#include "platform/modules/DynamicObject.h"

namespace qfgameapi {

/// Which buttons the game should offer. The wrapper writes the flags by name before `CONTAINER_READY`.
class ConfigAPI final : public platform::DynamicObject {
public:
    ConfigAPI();

    bool showQuitButtons = false;
    bool showMoreGamesButtons = false;
    bool showLeaderboardButtons = false;

private:
    void publish(const std::string& name, bool& flag);
};

} // namespace qfgameapi
