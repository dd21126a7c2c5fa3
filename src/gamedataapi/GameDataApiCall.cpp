/*
 * Fetches a URL and gives the callback an error object when the request fails, or the parsed value
 * when the reply can be read.
 */
#include "gamedataapi/GameDataApiCall.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/net/Fetch.h"

namespace gamedataapi {

using namespace platform;

void GameDataApiCall::send(std::string url, ReplyHandler callback) {
    fetch(CodeDomain::current().callbacks(), {.url = std::move(url)},
          [callback = std::move(callback)](const Response& response) { deliver(response, callback); });
}

void GameDataApiCall::deliver(const Response& response, const ReplyHandler& callback) {
    if (!response.ok()) {
        callback(ValueMap{{"error", "Failed to make request"}});
        return;
    }
    // The callback runs inside the try as well, so a standard exception from it is traced like one
    // from parsing and goes no further.
    try {
        if (const auto reply = parseJson(response.body))
            callback(*reply);
    } catch (const std::exception& error) {
        trace(error.what());
    }
}

} // namespace gamedataapi
