/*
 * Turns the command line into runtime options and runs one app until its loop ends. After parsing,
 * the manifest is read, the host and runtime are built, the extensions are installed, and the game
 * wrapper goes onto the stage last, just before the loop starts. A standard exception on that path
 * is reported and becomes a failing exit code.
 */
#include "app/DesktopExtensions.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/net/HttpTransport.h"
#include "platform/storage/Files.h"
#include "qfgamewrapper/QFGameWrapper.h"

#include <CLI/CLI.hpp>

namespace {

using namespace platform;

// The parser writes straight into these fields, so an option that isn't given keeps its initial
// value.
struct CommandLine {
    std::string app = joinPath(programDirectory(), "../apps/collection");
    // Empty leaves the choice to `run`, because the default folder depends on the manifest's id.
    std::string storage;
    std::string device;
    std::uint64_t seed = systemEntropy();
};

void run(const CommandLine& commandLine) {
    // Has to come before the options, which need its id, and it is moved into the runtime only
    // after they are complete.
    AppManifest manifest = AppManifest::read(commandLine.app);
    const RuntimeOptions options{
        .appFolder = commandLine.app,
        .storageFolder =
            commandLine.storage.empty() ? defaultStorageFolder(manifest.id()) : commandLine.storage,
        .fontFolder = joinPath(commandLine.app, "fonts"),
        .gameLibraryFolder = joinPath(programDirectory(), "../lib/games"),
        .seed = commandLine.seed,
    };

    // Declared ahead of the runtime, these three are destroyed after it, so the host that it is
    // given by reference outlives it.
    const auto host = makeDesktopHost();
    const auto audio = makeSystemAudioDevice();
    const auto transport = makeSystemHttpTransport();
    Runtime runtime(*host, std::move(manifest), options);

    // Extensions are installed before the wrapper is added, so that they are there when its code
    // first asks for one.
    app::installDesktopExtensions(Extensions::current());
    if (!commandLine.device.empty())
        Extensions::current().installScripted(readFile(commandLine.device), commandLine.device);

    Application::current().stage().add<qfgamewrapper::QFGameWrapper>();
    runtime.loop().run();
}

} // namespace

int main(int argumentCount, char** arguments) {
    CommandLine commandLine;
    CLI::App parser("Wyrmhollow: four casual games under a sleeping dragon's hill.", "wyrmhollow");
    parser.add_option("--app", commandLine.app, "The app folder to run (default: the collection)")
        ->type_name("DIR");
    parser
        .add_option("--storage", commandLine.storage, "Where saves go (default: the user's data directory)")
        ->type_name("DIR");
    parser.add_option("--device", commandLine.device, "Scripted native extensions, as JSON")
        ->type_name("FILE");
    parser.add_option("--seed", commandLine.seed, "Makes chance repeat itself")->type_name("N");
    parser.failure_message(CLI::FailureMessage::help);
    // The macro returns from `main` by itself after a help request or a bad option, so nothing has
    // been started by then.
    CLI11_PARSE(parser, argumentCount, arguments);

    try {
        run(commandLine);
    } catch (const std::exception& error) {
        reportProblem(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
