/*
 * Runs the real wrapper in a test. The constructor fills in settings, packages a minimal app and
 * begins recording the debug log, all before the wrapper exists. The start functions build on each
 * other, from launch() through startUp() to the game or the launcher, and throw when a stage is
 * not reached. The remaining methods look up nodes and read the traces and the log.
 */
#include "qfgamewrapper/support/WrapperHarness.h"

#include "bridges/wrappertools/WrapperTools.h"
#include "platform/base/Error.h"
#include "platform/extensions/Extensions.h"
#include "qfgamewrapper/launcher/Launcher.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace support {

using namespace platform;

using namespace qfgamewrapper;

namespace {

HarnessOptions withDefaults(HarnessOptions options) {
    // try_emplace leaves a value alone that the test has chosen.
    options.settings.try_emplace("dbg", "logcat");
    if (options.app.empty())
        options.settings.try_emplace("spl", "false");
    return options;
}

} // namespace

// The base gets a completed copy, so `options` is still whole for the test of `app` in the body.
WrapperHarness::WrapperHarness(HarnessOptions options) : Harness(withDefaults(options)) {
    if (options.app.empty()) {
        package(GameWrapper::GAME_URL, ProbeGame::moduleFile());
        package("directLinks.xml", "<directLinks/>");
        package("ads/adverts-desktop.xml", "<adverts/>");
        // Three movies in two orientations make six empty modules, so the wrapper finds each file
        // it loads.
        for (const std::string movie : {"brandOptIn", "rewardSuccess", "rewardFailure"}) {
            for (const char* ending : {"-l.qfm", "-p.qfm"})
                package(movie + ending, moduleFile("<module/>"));
        }
    }
    // The debug log arrives through this extension, so it must exist. A device that already has it
    // keeps its own script.
    if (!ExtensionContext::isAvailable(bridges::WrapperTools::extensionId))
        scriptDevice(R"({"com.tolvex.wrappertools": {}})");
    // Keeps only logDebug calls whose first argument is the wrapper's tag; the second is the text.
    // The connection hangs on `recorder`, which is declared after debugLog and so is destroyed
    // before it.
    Extensions::current().called.connect(
        recorder, [this](ExtensionContext&, const std::string& function, const ValueList& arguments) {
            if (function == "logDebug" && argumentAt(arguments, 0).textView() == "QFGameWrapper")
                debugLog.push_back(argumentAt(arguments, 1).toText());
        });
}

void WrapperHarness::launch() {
    // The exchange sets the flag and returns its old value, so later calls add no second wrapper.
    if (!std::exchange(launched, true))
        stage().add<QFGameWrapper>();
}

void WrapperHarness::startUp() {
    launch();
    if (!runUntil([] { return QFGameWrapper::appController() != nullptr; }))
        throw Error("start-up has not finished");
}

void WrapperHarness::startGame() {
    startUp();
    if (!runUntil([this] { return probe.isRunning(); }))
        throw Error("the probe game has not started");
}

void WrapperHarness::startLauncher() {
    startUp();
    // A launcher can stand on the stage before its movie has loaded, so its content is what
    // counts.
    const auto isLoaded = [](const Ref<Launcher>& launcher) { return launcher->content() != nullptr; };
    if (!runUntil([&] { return std::ranges::any_of(findAll<Launcher>(stage()), isLoaded); }))
        throw Error("the launcher has not loaded");
}

void WrapperHarness::packageLauncher(const std::string& children) {
    package("combopicker.qfm",
            moduleFile(R"(<module width="600" height="1024"><movie>)" + children + "</movie></module>"));
}

Node& WrapperHarness::node(std::string_view name) const {
    const Ref<Node> found = stage().findByName(name);
    if (!found)
        throw Error("nothing on the stage is named " + std::string(name));
    // The stage owns the node; the reference is good only while the node stays there.
    return *found;
}

AppController& WrapperHarness::controller() const {
    if (!QFGameWrapper::appController())
        throw Error("start-up has not made the controller yet");
    return *QFGameWrapper::appController();
}

// Cuts the name out between the heading and the last slash. In "on container
// message:qfScoreSubmitFailed/..." the heading takes 21 characters and the slash is at 40, which
// leaves 19 for the name.
std::vector<std::string> WrapperHarness::takeMessages() {
    constexpr std::string_view heading = "on container message:";
    const auto isMessage = [&](const std::string& line) { return line.starts_with(heading); };
    std::vector<std::string> messages;
    for (const std::string& line : traceLines) {
        if (isMessage(line))
            messages.push_back(line.substr(heading.size(), line.rfind('/') - heading.size()));
    }
    // Removes what was just returned, so the next call reports only newer messages. Other trace
    // lines stay.
    std::erase_if(traceLines, isMessage);
    return messages;
}

// Each search goes on after the last match. With the log a, b, a the texts b, a pass, but b, b
// fail, since one line cannot serve twice.
void WrapperHarness::expectLoggedInOrder(const std::vector<std::string>& beginnings) const {
    auto line = debugLog.begin();
    for (const std::string& beginning : beginnings) {
        line =
            std::find_if(line, debugLog.end(), [&](const auto& text) { return text.starts_with(beginning); });
        if (line == debugLog.end()) {
            // ADD_FAILURE does not stop the test, so the return is needed to keep the end iterator
            // from being advanced.
            ADD_FAILURE() << beginning << " is missing or early in\n" << platform::join(debugLog, "\n");
            return;
        }
        ++line;
    }
}

} // namespace support
