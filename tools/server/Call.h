#pragma once

#include "platform/base/Strings.h"
#include "platform/net/Url.h"

#include <map>

namespace server {

/// A request as the routes see it, decoded once.
struct Call {
    std::string method;
    std::string path;
    /// What the "*" of the route's path stands for.
    std::string rest;
    /// Of the query, and of a posted form.
    std::map<std::string, std::string> fields;
    /// With their names in lower case.
    std::map<std::string, std::string> headers;
    platform::Bytes body;
    /// The server's own address, such as "http://127.0.0.1:8470".
    std::string origin;

    // Empty when there is none.
    std::string field(const std::string& name) const;
    std::string header(const std::string& name) const;

    /// One line for a log, with no token in it.
    std::string describe() const;
};

} // namespace server
