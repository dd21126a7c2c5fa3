#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Object.h"
#include "platform/net/Fetch.h"

namespace bridges {

/// One call of the game-data or the coins server: a GET that JSON answers. It is never repeated, and keeps
/// itself alive until it has ended.
class APICall final : public platform::Object {
public:
    using Handler = platform::Callback<void(const platform::Value&)>;

    /// What marks a reply as a failure, on which the two servers differ.
    enum class FailureMark { ErrorKey, ErrorValue };

    /// The base URL, "api/", the call's name, "?" and the encoded fields.
    static std::string address(const std::string& baseURL, const std::string& name,
                               const platform::Fields& fields);
    /// The answer comes as a later event, so the caller has time to set the handlers.
    static platform::Ref<APICall> send(const std::string& address, FailureMark mark);

    // A reply that is not JSON reaches neither.
    Handler onSuccess;
    /// Gets an object whose `error` is the reason. Unless it is replaced, it writes that to the trace.
    Handler onError{*this, traceError};

    platform::Value response;
    platform::Value errorDetails;
    bool responded = false;
    bool error = false;

private:
    static void traceError(const platform::Value& details);

    void receive(const platform::Response& reply, FailureMark mark);
    void fail(const platform::Value& details);
};

} // namespace bridges
