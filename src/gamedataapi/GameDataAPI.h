#pragma once

#include "gamedataapi/GameDataApiCall.h"

namespace gamedataapi {

/// A game module's own client of the game-data server. It needs no set-up and keeps no state.
class GameDataAPI {
public:
    /// Signs the address up for the newsletter. `context` is the store's platform string.
    static void subscribe(const std::string& gameId, const std::string& email, const std::string& name = {},
                          const std::string& context = {}, GameDataApiCall::ReplyHandler callback = {});
};

} // namespace gamedataapi
