#pragma once

#include "platform/events/Callback.h"

namespace platform {
struct Response;
}

namespace gamedataapi {

/// One request, which lasts until it is answered or its module is unloaded.
class GameDataApiCall {
public:
    /// Gets the parsed reply, or an object with an `error` when the request has failed. It hears nothing of
    /// a reply that is not JSON.
    using ReplyHandler = platform::Callback<void(const platform::Value&)>;

    static void send(std::string url, ReplyHandler callback);

private:
    static void deliver(const platform::Response& response, const ReplyHandler& callback);
};

} // namespace gamedataapi
