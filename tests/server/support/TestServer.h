#pragma once

#include "server/LocalServer.h"
#include "server/areas/Areas.h"

#include <mutex>

namespace support {

/// The local server on a free port. Make it before the harness, and give that `services()` and
/// `realNetwork`. A test that uses it needs the target `apps`.
class TestServer {
public:
    /// `overrides` come before the server's own routes. Without a site it serves the baked one.
    explicit TestServer(server::Routes overrides = {}, server::Sources sources = {},
                        const std::optional<server::Identity>& identity = {});

    /// The storefront's services.json, leading here.
    platform::ValueMap services() const;
    /// For a path that starts with "/".
    std::string url(const std::string& path) const { return local.origin() + path; }

    /// The calls so far whose path starts like that, oldest first.
    std::vector<server::Call> calls(std::string_view pathStart = {}) const;

private:
    mutable std::mutex guard;
    std::vector<server::Call> received;
    server::LocalServer local;
};

} // namespace support
