/*
 * Builds the subscription's URL from the configured base and the caller's fields, and hands it to
 * GameDataApiCall with the callback.
 */
#include "gamedataapi/GameDataAPI.h"

#include "platform/Application.h"
#include "platform/net/Url.h"

namespace gamedataapi {

using namespace platform;

void GameDataAPI::subscribe(const std::string& gameId, const std::string& email, const std::string& name,
                            const std::string& context, GameDataApiCall::ReplyHandler callback) {
    Fields query{{"game_id", gameId}, {"email", email}};
    // An empty name is left out, while an empty context is still sent.
    if (!name.empty())
        query.emplace_back("name", name);
    query.emplace_back("context", context);
    // The path is appended without a separator, so the base has to end in a slash.
    const std::string base = Application::current().service("gameDataBaseURL");
    GameDataApiCall::send(withQuery(base + "api/subscribe", query), std::move(callback));
}

} // namespace gamedataapi
