#pragma once

#include "server/Route.h"

#include <memory>
#include <optional>

namespace server {

/// The PEM files that a server needs to speak HTTPS.
struct Identity {
    std::string certificateFile;
    std::string keyFile;
};

/// Answers HTTP on the loopback interface from a table of routes, on threads of its own, for as long as it
/// lives.
class LocalServer {
public:
    /// Where the baked storefront looks for it.
    static constexpr int usualPort = 8470;
    static constexpr int anyFreePort = 0;

    /// Hears of each request before the reply leaves, on one of the server's threads, never two at once.
    using Observer = std::function<void(const Call&, const Reply&)>;

    /// With an identity it speaks HTTPS instead. Throws when it cannot have the port, or use the identity.
    LocalServer(Routes routes, int port, Observer observer, const std::optional<Identity>& identity = {});
    ~LocalServer();

    static std::string originOf(int port);
    /// Such as "http://127.0.0.1:8470".
    const std::string& origin() const;

private:
    struct Listener;

    std::unique_ptr<Listener> listener;
};

} // namespace server
