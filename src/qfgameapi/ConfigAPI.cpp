/*
 * Exposes the flags as named properties, so that a write by name changes the field itself.
 */
#include "qfgameapi/ConfigAPI.h"

namespace qfgameapi {

using platform::Value;

ConfigAPI::ConfigAPI() {
    publish("showQuitButtons", showQuitButtons);
    publish("showMoreGamesButtons", showMoreGamesButtons);
    publish("showLeaderboardButtons", showLeaderboardButtons);
}

// Both accessors refer to `flag`, which must live as long as they do.
void ConfigAPI::publish(const std::string& name, bool& flag) {
    defineProperty(
        *this, name, [&flag] { return Value(flag); },
        [&flag](const Value& value) { flag = value.toBoolean(); });
}

} // namespace qfgameapi
