#pragma once

#include "bridges/apis/APICall.h"

namespace bridges {

/// The wrapper's client of the game-data server: usage statistics and newsletter subscriptions. A request
/// that fails is lost.
class QFGameDataAPI {
public:
    static constexpr int STAT_APP_STARTED = 1;
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;

    /// The root of everything on that server, ending in "/"; empty in an app that has no such server. It
    /// needs no `init`.
    static std::string baseURL();

    /// `context` is the store's platform string, and `comboGame` marks a multi-game build.
    static void init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                     bool comboGame = false);

    // Both throw before `init`. A failure that no handler is given for passes unheard.
    static void logStat(int stat, const std::string& data = {}, APICall::Handler onSuccess = {},
                        APICall::Handler onError = {});
    static void subscribe(const std::string& email, const std::string& name = {},
                          APICall::Handler onSuccess = {}, APICall::Handler onError = {});

    // Between these two, requests carry the id of the game in play. They do nothing in a single-game build.
    static void comboGameLoaded(const std::string& gameId);
    static void unloadComboGame();
};

} // namespace bridges
