/*
 * Builds requests to the game-data server from an identity that init stores once and every request
 * shares. Statistics and subscriptions go through one send function, which refuses to work before
 * init. In a multi-game build, loading a game swaps the game id that requests carry, and unloading
 * restores it and reports the time played.
 */
#include "bridges/apis/QFGameDataAPI.h"

#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"

#include <fmt/core.h>

namespace bridges {

using namespace platform;

namespace {

struct GameDataClient {
    std::string gameId;
    // Only init sets this, so it still holds the wrapper's own id when a game is unloaded.
    std::string mainGameId;
    std::string deviceId;
    std::string context;
    bool comboGame = false;
    bool initialized = false;
    bool comboGameLoaded = false;
    double comboGameStartedMs = 0;
};

/// `optional` is left out when its value is empty.
void send(const std::string& name, const Fields::value_type& required, const Fields::value_type& optional,
          APICall::Handler onSuccess, APICall::Handler onError) {
    const auto& client = statics<GameDataClient>();
    if (!client.initialized)
        throw Error("GameData API not initialized");
    Fields fields{
        {"game_id", client.gameId}, {"device", client.deviceId}, {"context", client.context}, required};
    // A statistic without data is sent as game_id, device, context and stat only.
    if (!optional.second.empty())
        fields.push_back(optional);

    const std::string address = APICall::address(QFGameDataAPI::baseURL(), name, fields);
    trace("[APICall] " + address);
    const auto call = APICall::send(address, APICall::FailureMark::ErrorKey);
    // Setting the handlers after sending is early enough, as the answer is a later event. An empty
    // error handler also displaces the tracing one that the call starts with.
    call->onSuccess = std::move(onSuccess);
    call->onError = std::move(onError);
}

} // namespace

std::string QFGameDataAPI::baseURL() {
    return Application::current().service("gameDataBaseURL");
}

void QFGameDataAPI::init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                         bool comboGame) {
    auto& client = statics<GameDataClient>();
    client.gameId = client.mainGameId = gameId;
    client.deviceId = deviceId;
    client.context = context;
    client.comboGame = comboGame;
    client.initialized = true;
}

void QFGameDataAPI::logStat(int stat, const std::string& data, APICall::Handler onSuccess,
                            APICall::Handler onError) {
    send("logStat", {"stat", std::to_string(stat)}, {"data", data}, std::move(onSuccess), std::move(onError));
}

void QFGameDataAPI::subscribe(const std::string& email, const std::string& name, APICall::Handler onSuccess,
                              APICall::Handler onError) {
    send("subscribe", {"email", email}, {"name", name}, std::move(onSuccess), std::move(onError));
}

void QFGameDataAPI::comboGameLoaded(const std::string& gameId) {
    auto& client = statics<GameDataClient>();
    // The flag is also false before init, so these calls then return quietly instead of reaching
    // the throw in send.
    if (!client.comboGame)
        return;
    if (client.comboGameLoaded)
        trace("[QFGameDataAPI] Bad game switch, no unload called for previous combo game.");
    // Logged before the id is switched, so a load from the wrapper is booked to the wrapper, with
    // the loaded game's id as data.
    logStat(STAT_COMBOGAME_LOAD, gameId);
    client.gameId = gameId;
    client.comboGameStartedMs = nowMs();
    client.comboGameLoaded = true;
}

void QFGameDataAPI::unloadComboGame() {
    auto& client = statics<GameDataClient>();
    // Reading and clearing the flag in one step makes a second unload do nothing.
    if (!client.comboGame || !std::exchange(client.comboGameLoaded, false))
        return;
    // The main id is restored before logging, so the unload is booked to the wrapper as well.
    const std::string childId = std::exchange(client.gameId, client.mainGameId);
    // A game with id "7" played for 65,400 ms is reported as "7,65".
    const int seconds = toInt((nowMs() - client.comboGameStartedMs) / 1000);
    logStat(STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", childId, seconds));
}

} // namespace bridges
