#include "platform/base/Log.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/storage/Files.h"
#include "server/LocalServer.h"
#include "server/areas/Areas.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

using namespace server;

void printRequest(const Call& call, const Reply& reply) {
    std::cout << reply.status << ' ' << call.describe() << std::endl;
}

void serveUntilStopped(const Sources& sources, int port, const std::optional<Identity>& identity) {
    // Blocked before any thread starts, so that they come to this one alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int each : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, each);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer local(allRoutes(sources), port, printRequest, identity);
    std::cout << "Listening at " + local.origin() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argumentCount, char** arguments) try {
    Sources sources{.site = platform::joinPath(platform::programDirectory(), "../site")};
    int port = LocalServer::usualPort;
    CLI::App parser("Stands in for every server that the app talks to, on this machine alone.");
    parser.add_option("--port", port, "0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    parser.add_option("--site", sources.site, "The files to serve (default: the baked site)")
        ->check(CLI::ExistingDirectory);
    parser
        .add_option("--daily-levels", sources.dailyLevels, "Holds a folder of daily-level files for each key")
        ->check(CLI::ExistingDirectory);
    Identity identity;
    auto* certificate =
        parser.add_option("--certificate", identity.certificateFile, "Speak HTTPS, with this PEM file");
    certificate->needs(
        parser.add_option("--key", identity.keyFile, "The certificate's key")->needs(certificate));
    CLI11_PARSE(parser, argumentCount, arguments);
    serveUntilStopped(sources, port, *certificate ? std::optional(identity) : std::nullopt);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    platform::reportProblem(error.what());
    return EXIT_FAILURE;
}
