#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NetworkInterface {
    std::string name;
    /// Such as "02:42:AC:11:00:02".
    std::string hardwareAddress;
    bool active = false;
    /// The interface that this one is a part of, or empty.
    std::string parent;
};

/// The machine's interfaces that have a hardware address; absent where it will not tell. The app asks
/// `Application::networkInterfaces`, which tests can answer.
std::optional<std::vector<NetworkInterface>> systemNetworkInterfaces();

} // namespace platform
