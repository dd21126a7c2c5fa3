/*
 * Cuts a web address down to a short host name, and looks for the variable `host` in a list of
 * names.
 */
#include "framework/core/Hosts.h"

#include "framework/GameState.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"

#include <algorithm>

namespace framework {

using namespace platform;

std::optional<std::string> calculateHost(std::string_view address) {
    // Split at "/", a web address gives its scheme, an empty piece from the double slash, and then
    // the host as piece 2.
    constexpr std::size_t hostPiece = 2;
    constexpr std::size_t keptLabels = 2;
    const auto pieces = split(address, "/");
    if (!isWebAddress(address) || pieces.size() <= hostPiece)
        return std::nullopt;
    // With "a.b.c:80", the labels "a", "b" and "c:80" lose the first. The port is still on the
    // last label, and goes when the rejoined "b.c:80" is cut at the colon.
    auto labels = split(pieces[hostPiece], ".");
    if (labels.size() > keptLabels)
        labels.erase(labels.begin(), labels.end() - keptLabels);
    return split(join(labels, "."), ":").front();
}

bool namesCurrentHost(std::string_view names) {
    const TextVariable& host = GameState::vars().host;
    return host.hasValue() &&
           std::ranges::any_of(split(names, ","), [&](const std::string& name) { return host == name; });
}

} // namespace framework
