/*
 * Runs the real `Runtime` on test back-ends, so that a test can play the user, the clock, the
 * network and the device. `Parts` holds the back-ends and the runtime, while signals and the log
 * sink fill the harness's public lists. Input is mapped from stage to window coordinates and goes
 * to the input router of a screen, mostly the first. Time passes only when a method runs the loop.
 * Problems that are still listed at the end fail the test.
 */
#include "support/Harness.h"

#include "platform/Runtime.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/display/HitTester.h"
#include "platform/storage/Files.h"
#include "support/Recorders.h"
#include "support/TestHost.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace support {

using namespace platform;

namespace {

AppManifest blankManifest(Size size) {
    // The empty description is needed: `manifestFor` appends the settings to it.
    const std::string descriptor = fmt::format(
        "<application><id>com.example.test</id><versionNumber>1.0.0</versionNumber><initialWindow>"
        "<width>{}</width><height>{}</height></initialWindow><description/></application>",
        size.width, size.height);
    return {XmlElement::parse(descriptor, "application.xml"), ValueMap()};
}

AppManifest manifestFor(const HarnessOptions& options, const std::string& folder) {
    AppManifest manifest = options.app.empty() ? blankManifest(options.stageSize) : AppManifest::read(folder);
    // "&" is escaped before "<", so "a<b" becomes "a&lt;b"; the other order would give
    // "a&amp;lt;b". The key is not escaped and must fit between single quotes.
    for (const auto& [key, value] : options.settings) {
        // Of two settings with one key, the later holds.
        const std::string escaped = replaceAll(replaceAll(value, "&", "&amp;"), "<", "&lt;");
        manifest.descriptor.child("description")
            .append(XmlElement::parse(fmt::format("<text lang='{}'>{}</text>", key, escaped), key));
    }
    ValueMap services = manifest.services.asMap();
    for (const auto& [key, value] : options.services)
        services.set(key, value);
    manifest.services = services;
    return manifest;
}

} // namespace

// The order of the members matters. `options` and `scratch` come first because the folders are
// worked out from them, and the runtime comes after the host, audio and transport. The back-ends
// hold references to the harness's lists, which are declared before `parts` and so outlive it.
struct Harness::Parts {
    Parts(Harness& harness, HarnessOptions given)
        : options(std::move(given)),
          appFolder(options.app.empty() ? scratch / "app" : joinPath(builtPath("apps"), options.app)),
          storageFolder(options.storageFolder.empty() ? scratch / "storage" : options.storageFolder),
          host(harness.openedUrls), audio(harness.sounds),
          transport(options.realNetwork ? makeSystemHttpTransport()
                                        : std::make_unique<RecordingTransport>(harness.requests)) {}

    InputRouter& input() { return host.screens.front().input; }
    // The router takes window coordinates, which differ from those of the stage when the view is
    // scaled or shifted.
    Point toWindow(Point point) const { return host.screens.front().stage->viewMatrix().map(point); }

    // Runs at the end of each frame of the loop. A screen without changes is left alone, hover
    // included.
    void endFrame() {
        for (TestHost::Screen& screen : host.screens) {
            if (screen.update(options.drawFrames)) {
                // Adds 1 for the first screen and 0 for the others, so utility windows do not
                // count.
                damagedFrames += &screen == &host.screens.front();
                screen.input.refreshHover();
            }
        }
    }

    HarnessOptions options;
    TemporaryFolder scratch;
    std::string appFolder;
    std::string storageFolder;
    std::vector<std::string> problems;
    std::vector<Weak<ExtensionContext>> contexts;
    std::size_t damagedFrames = 0;
    TestHost host;
    RecordingAudio audio;
    std::unique_ptr<HttpTransport> transport;
    std::optional<Runtime> runtime;
    Owner recording;
    Owner testCallbacks;
};

Harness::Harness(HarnessOptions options) : parts(std::make_unique<Parts>(*this, std::move(options))) {
    // From here on the options must be read from `parts`, as the parameter has been moved from.
    // `Parts` has to be complete first, because the runtime is given its host.
    parts->runtime.emplace(parts->host, manifestFor(parts->options, parts->appFolder),
                           RuntimeOptions{parts->appFolder, parts->storageFolder, builtPath("fonts"),
                                          builtPath("lib/games"), parts->options.seed});
    // A line that is neither trace nor device output counts as a problem.
    setLogSink([this](LogChannel channel, std::string_view line) {
        (channel == LogChannel::Trace    ? traceLines
         : channel == LogChannel::Device ? deviceLog
                                         : parts->problems)
            .emplace_back(line);
    });

    Owner& recording = parts->recording;
    parts->runtime->loop().frameEnded.connect(recording, [this] { parts->endFrame(); });
    // The contexts are held weakly, so that recording them does not keep them alive.
    Extensions::current().contextCreated.connect(
        recording, [this](ExtensionContext& context) { parts->contexts.emplace_back(&context); });
    Extensions::current().called.connect(
        recording,
        [this](ExtensionContext& context, const std::string& function, const ValueList& arguments) {
            extensionCalls.push_back({context.id(), function, arguments});
        });
}

Harness::~Harness() {
    // The runtime goes first, while the sink is still set, so that problems during shutdown are
    // caught too. The sink must then be cleared, because it refers to this harness.
    parts->runtime.reset();
    setLogSink({});
    for (const std::string& problem : parts->problems)
        ADD_FAILURE() << "Unexpected problem: " << problem;
}

Stage& Harness::stage() const {
    return Application::current().stage();
}

Owner& Harness::owner() {
    return parts->testCallbacks;
}

const std::string& Harness::appFolder() const {
    return parts->appFolder;
}

const std::string& Harness::storageFolder() const {
    return parts->storageFolder;
}

void Harness::package(const std::string& name, std::string_view bytes) {
    // Goes by the folder's path, so an app named by an absolute folder below the build's apps is
    // refused as well.
    if (parts->appFolder.starts_with(builtPath("apps")))
        throw Error("a baked app is shared between tests and must not change");
    writeFile(joinPath(parts->appFolder, name), bytes);
}

void Harness::advanceMs(double duration) {
    parts->runtime->loop().runFor(duration);
}

void Harness::advanceFrames(int count) {
    // At 50 frames a second, 3 frames are 3 * 1000 / 50 = 60 ms.
    advanceMs(count * 1000 / parts->runtime->loop().frameRate());
}

bool Harness::runUntil(const std::function<bool()>& condition, double limitMs) {
    const double deadline = nowMs() + limitMs;
    // The condition is tested before time passes and again after each frame, so one that already
    // holds costs no time, and one that comes true in the last frame still counts. An app that has
    // exited ends the wait early.
    while (!condition()) {
        if (nowMs() >= deadline || hasExited())
            return false;
        // Sleeps for one real frame, 40,000 microseconds at 25 frames a second. Without this the
        // virtual limit would run out long before a socket could answer.
        if (parts->options.realNetwork && requestsUnderWay() > 0)
            usleep(toUnsigned(1e6 / stage().frameRate()));
        advanceFrames();
    }
    return true;
}

bool Harness::hasExited() const {
    return parts->runtime->loop().hasQuit();
}

std::size_t Harness::taskCount() const {
    return parts->runtime->loop().taskCount();
}

void Harness::moveTo(Point point) {
    parts->input().pointerMoved(parts->toWindow(point));
}

void Harness::press(Point point) {
    parts->input().pointerPressed(parts->toWindow(point));
}

void Harness::release(Point point) {
    parts->input().pointerReleased(parts->toWindow(point));
}

void Harness::tap(Point point) {
    press(point);
    release(point);
}

void Harness::tap(const Node& node) {
    // The node may be in a utility window, so the screen is looked up by its stage, and that
    // screen's matrix and router are used.
    const auto screen = std::ranges::find_if(
        parts->host.screens, [&](const auto& each) { return each.stage.get() == node.stage(); });
    if (screen == parts->host.screens.end())
        throw Error("the node to tap is on no stage");
    // Worked out once for both events, because the press may move the node.
    const Point position = screen->stage->viewMatrix().map(node.globalBounds().center());
    screen->input.pointerPressed(position);
    screen->input.pointerReleased(position);
}

void Harness::drag(Point from, Point to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 60 in 6 steps, the pointer goes to 10, 20 and so on up to 60, so the release
        // happens where the last move ended. The cast keeps the fraction from being an integer
        // division.
        moveTo(from + (to - from) * (double(step) / steps));
        advanceFrames();
    }
    release(to);
}

void Harness::pinch(Point center, double factor) {
    parts->input().zoomed(parts->toWindow(center), factor);
}

void Harness::pan(Point at, Point offset) {
    // An offset must be scaled but not shifted. Mapping both ends and subtracting does this: with
    // a scale of 2 and a shift of 10, a pan from 5 by 3 gives 26 - 20 = 6.
    parts->input().panned(parts->toWindow(at), parts->toWindow(at + offset) - parts->toWindow(at));
}

void Harness::key(int keyCode) {
    KeyEvent event;
    event.keyCode = keyCode;
    parts->input().keyPressed(event);
    parts->input().keyReleased(event);
}

void Harness::type(std::string_view text) {
    // Each character is an event of its own.
    for (const std::string& character : characters(text))
        parts->input().textTyped(character);
}

void Harness::deactivate() {
    Application::current().setActive(false);
}

void Harness::activate() {
    Application::current().setActive(true);
}

void Harness::resizeWindow(Size size) {
    stage().setWindowSize(size);
}

Node* Harness::targetAt(Point point) const {
    return &HitTester::targetAt(stage(), point);
}

std::vector<Ref<TextField>> Harness::textFields() const {
    std::vector<Ref<TextField>> fields = findAll<TextField>(stage());
    std::erase_if(fields, [](const Ref<TextField>& field) { return !isShowing(*field); });
    return fields;
}

std::vector<std::string> Harness::texts() const {
    std::vector<std::string> all;
    for (const Ref<TextField>& field : textFields())
        all.push_back(field->text());
    return all;
}

Ref<TextField> Harness::findText(std::string_view text) const {
    Ref<TextField> topmost;
    // Does not stop at the first match: the fields come bottom first, so the last match is the
    // topmost.
    for (const Ref<TextField>& field : textFields()) {
        if (field->text() == text)
            topmost = field;
    }
    return topmost;
}

Ref<Picture> Harness::screenshot() {
    TestHost::Screen& screen = parts->host.screens.front();
    // Draws even when `drawFrames` is off. The result is a copy, so later frames do not change it.
    screen.update(true);
    return screen.pixels->clone();
}

Rgb Harness::pixel(Point point) {
    const Point position = parts->toWindow(point);
    // Takes a whole screenshot for each call, so for many points it is cheaper to keep one. The
    // mask leaves only the colour bits.
    return screenshot()->pixel(toInt(position.x), toInt(position.y)) & white;
}

void Harness::savePng(const std::string& path) {
    writeFile(path, screenshot()->encodePng());
}

std::size_t Harness::damagedFrames() const {
    return parts->damagedFrames;
}

const std::vector<Ref<Stage>>& Harness::utilityStages() const {
    return parts->host.utilityStages;
}

void Harness::serve(const std::string& prefix, Server server, double delayMs) {
    // With `realNetwork` the transport is of another type, and the cast throws `std::bad_cast`.
    dynamic_cast<RecordingTransport&>(*parts->transport)
        .routes.push_back({prefix, std::move(server), delayMs});
}

void Harness::serve(const std::string& prefix, std::string body, int status) {
    serve(prefix, [response = Response{{}, status, std::move(body)}](const Request&) { return response; });
}

void Harness::scriptDevice(std::string_view json) {
    Extensions::current().installScripted(json, "the test's device");
}

void Harness::sendStatus(const std::string& id, const std::string& code, const std::string& level) {
    // Goes through a copy, because a handler may create a context and so add to the list during
    // the loop.
    for (const auto& context : std::vector(parts->contexts)) {
        if (context && context->id() == id)
            context->status.emit({code, level});
    }
}

void Harness::setNetworkInterfaces(std::vector<NetworkInterface> interfaces) {
    parts->host.interfaces = std::move(interfaces);
}

void Harness::setOrientation(std::string orientation) {
    parts->host.screenOrientation = std::move(orientation);
}

void Harness::forbidUtilityWindows() {
    parts->host.utilityWindows = false;
}

std::vector<std::string> Harness::callsTo(const std::string& id) const {
    std::vector<std::string> calls;
    for (const ExtensionCall& call : extensionCalls) {
        if (call.id == id)
            calls.push_back(call.function + '(' + Value(call.arguments).toText() + ')');
    }
    return calls;
}

int Harness::timesPlayed(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(sounds, [&](const PlayedSound& sound) { return contains(sound.name, part); }));
}

std::vector<std::string> Harness::takeProblems() {
    // Leaves the list empty, so the destructor reports only what comes later.
    return std::exchange(parts->problems, {});
}

bool isShowing(const Node& node) {
    return node.isShowing();
}

} // namespace support
