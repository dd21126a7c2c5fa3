#include "platform/net/NetworkInterface.h"

#include "platform/base/NativeHandle.h"
#include "platform/base/Strings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>

namespace platform {
namespace {

std::string hardwareAddressOf(const sockaddr_ll& link) {
    std::vector<std::string> octets;
    for (std::size_t index = 0; index < std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr); ++index)
        octets.push_back(toUpper(toHex(std::string(1, static_cast<char>(link.sll_addr[index])))));
    return join(octets, ":");
}

} // namespace

std::optional<std::vector<NetworkInterface>> systemNetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return std::nullopt;
    const NativeHandle<ifaddrs, freeifaddrs> list(first);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_PACKET || each->ifa_flags & IFF_LOOPBACK)
            continue;
        const std::string name = each->ifa_name;
        const std::string address = hardwareAddressOf(*reinterpret_cast<const sockaddr_ll*>(each->ifa_addr));
        // A part of an interface is named after it: "eth0.7".
        const std::size_t dot = name.find('.');
        if (!address.empty())
            interfaces.push_back({name, address, (each->ifa_flags & IFF_RUNNING) != 0,
                                  dot == name.npos ? "" : name.substr(0, dot)});
    }
    return interfaces;
}

} // namespace platform
