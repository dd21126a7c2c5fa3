/*
 * Runs a real `LocalServer` for tests, with the test's routes ahead of the usual ones, and keeps a
 * copy of each call it reports. The list of calls is shared between the server's callback and the
 * test, so both sides take the lock.
 */
#include "server/support/TestServer.h"

#include "platform/storage/Files.h"
#include "support/Harness.h"

namespace support {

using namespace platform;
using namespace server;

namespace {

Routes tableOf(Routes routes, Sources sources) {
    // Only an empty site is filled in; the other sources stay as the test gave them.
    if (sources.site.empty())
        sources.site = builtPath("site");
    std::ranges::copy(allRoutes(sources), std::back_inserter(routes));
    return routes;
}

} // namespace

// The callback uses `guard` and `received`. Both are declared before `local`, so they exist before
// the server can call and outlive it.
TestServer::TestServer(Routes overrides, Sources sources, const std::optional<Identity>& identity)
    : local(
          tableOf(std::move(overrides), std::move(sources)), LocalServer::anyFreePort,
          [this](const Call& call, const Reply&) {
              const std::lock_guard lock(guard);
              received.push_back(call);
          },
          identity) {}

ValueMap TestServer::services() const {
    const Bytes baked = readFile(builtPath("apps/storefront/services.json"));
    // The baked file names the origin with the usual port, so each mention of it is replaced by
    // the origin of this server.
    const std::string usualOrigin = LocalServer::originOf(LocalServer::usualPort);
    return parseJson(replaceAll(baked, usualOrigin, local.origin())).value().asMap();
}

std::vector<Call> TestServer::calls(std::string_view pathStart) const {
    const std::lock_guard lock(guard);
    // Works on a copy, so the caller can go through the result without the lock. An empty
    // `pathStart` matches each path and removes nothing.
    std::vector<Call> found = received;
    std::erase_if(found, [&](const Call& call) { return !call.path.starts_with(pathStart); });
    return found;
}

} // namespace support
