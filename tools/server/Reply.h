#pragma once

#include "platform/base/Json.h"
#include "platform/base/Strings.h"

namespace server {

struct Reply {
    static constexpr int badRequestStatus = 400;
    static constexpr int notFoundStatus = 404;
    static constexpr int failureStatus = 500;

    platform::Bytes body;
    std::string contentType = "text/plain; charset=utf-8";
    int status = 200;

    static Reply json(const platform::Value& value) { return {toJson(value), "application/json"}; }
    /// How the JSON calls say no: the status is a success, so that the client reads the reason.
    static Reply refusal(const std::string& reason) { return json(platform::ValueMap{{"error", reason}}); }
    static Reply notFound() { return {.body = "There is nothing here.", .status = notFoundStatus}; }
};

} // namespace server
