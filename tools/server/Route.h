#pragma once

#include "server/Call.h"
#include "server/Reply.h"

namespace server {

struct Route {
    std::string method;
    /// A whole path, or the start of one followed by "*".
    std::string path;
    /// Runs on one of the server's threads, but never beside another.
    std::function<Reply(const Call&)> answer;
};

/// The first that fits a call answers it.
using Routes = std::vector<Route>;

} // namespace server
