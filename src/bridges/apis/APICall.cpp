/*
 * Starts a GET and steers its outcome to one of two handlers. The sender gets the call object back
 * at once; when the reply arrives, transport is judged first, then JSON, then the failure mark.
 */
#include "bridges/apis/APICall.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace bridges {

using namespace platform;

namespace {

constexpr std::size_t maxReplyBytes = 1 << 20;

bool isFailure(const Value& reply, APICall::FailureMark mark) {
    // ErrorKey asks only whether the key is there, whatever it holds; ErrorValue looks at what it
    // holds.
    return mark == APICall::FailureMark::ErrorKey ? reply.asMap().has("error") : !reply["error"].isAbsent();
}

} // namespace

std::string APICall::address(const std::string& baseURL, const std::string& name, const Fields& fields) {
    return baseURL + "api/" + name + '?' + encodeFields(fields);
}

Ref<APICall> APICall::send(const std::string& address, FailureMark mark) {
    const auto call = make<APICall>();
    fetch(CodeDomain::current().callbacks(), {.url = address, .maxBytes = maxReplyBytes},
          [call, mark](const Response& reply) { call->receive(reply, mark); });
    return call;
}

void APICall::traceError(const Value& details) {
    trace("[APICall] Error " + details["error"].toText());
}

void APICall::receive(const Response& reply, FailureMark mark) {
    if (!reply.ok())
        return fail(ValueMap{{"error", reply.error}});
    // Set before parsing, so it is also true for a reply that is not JSON or that reports an
    // error.
    responded = true;
    const std::optional<Value> parsed = parseJson(reply.body);
    if (!parsed)
        return;
    if (isFailure(*parsed, mark))
        return fail(*parsed);
    response = *parsed;
    onSuccess(response);
}

void APICall::fail(const Value& details) {
    error = true;
    errorDetails = details;
    onError(errorDetails);
}

} // namespace bridges
