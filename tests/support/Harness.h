#pragma once

#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/net/Fetch.h"
#include "platform/text/TextField.h"
#include "support/TemporaryFolder.h"

#include <map>

namespace support {

struct HarnessOptions {
    /// The name of a baked app such as "collection", or an absolute folder. Without one the app folder is new
    /// and empty; fill it with `Harness::package`.
    std::string app;
    /// These replace or add to the descriptor's build settings and the values of services.json.
    std::map<std::string, std::string> settings;
    platform::ValueMap services;
    /// For an app that is not baked.
    platform::Size stageSize{600, 1024};
    /// Given to two harnesses in turn, it stands for a restart. Without one it is new and empty.
    std::string storageFolder;
    std::uint64_t seed = 1;
    /// Requests go to real sockets instead of `Harness::serve`; wait for them with `runUntil`.
    bool realNetwork = false;
    /// Draws every frame as a window would. Otherwise drawing waits for a screenshot.
    bool drawFrames = false;
};

struct PlayedSound {
    /// The file's name, which for a module's entry is the module's address, "#" and the entry.
    std::string name;
    double atMs = 0;
    double startMs = 0;
    int plays = 1;
    double gain = 1;
    bool playing = true;
};

struct ExtensionCall {
    std::string id;
    std::string function;
    platform::ValueList arguments;
};

/// The real platform without a window, on a virtual clock and with a seed. Make it before anything else of
/// the app. It fails the test when a problem was reported (an uncaught error, a file that could not be used)
/// that the test has not taken with `takeProblems`.
class Harness {
public:
    using Server = std::function<std::optional<platform::Response>(const platform::Request&)>;

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    platform::Stage& stage() const;
    /// For the test's own callbacks.
    platform::Owner& owner();
    const std::string& appFolder() const;
    const std::string& storageFolder() const;
    /// Writes a file into the app folder, which must not be a baked one.
    void package(const std::string& name, std::string_view bytes);

    // Time.
    void advanceMs(double duration);
    void advanceFrames(int count = 1);
    /// Goes on frame by frame; false when `limitMs` of virtual time have passed first. While a real request
    /// is under way, virtual time passes no faster than real time.
    bool runUntil(const std::function<bool()>& condition, double limitMs = 20'000);
    bool hasExited() const;
    /// How many timers and frame tasks are waiting.
    std::size_t taskCount() const;

    // Input, in stage coordinates. No time passes, except in `drag`.
    void moveTo(platform::Point point);
    void press(platform::Point point);
    void release(platform::Point point);
    void tap(platform::Point point);
    /// At the centre of its bounds, on whichever stage holds it; it reaches whatever lies on top there.
    void tap(const platform::Node& node);
    /// Moves in that many steps, a frame each.
    void drag(platform::Point from, platform::Point to, int steps = 6);
    void pinch(platform::Point center, double factor);
    void pan(platform::Point at, platform::Point offset);
    void key(int keyCode);
    void type(std::string_view text);
    void deactivate();
    void activate();
    void resizeWindow(platform::Size size);

    // The screen.
    /// The node that a press there would go to.
    platform::Node* targetAt(platform::Point point) const;
    /// Text fields that are on the stage, and neither hidden nor fully transparent, bottom first.
    std::vector<platform::Ref<platform::TextField>> textFields() const;
    std::vector<std::string> texts() const;
    /// The topmost of them with exactly that text, or null.
    platform::Ref<platform::TextField> findText(std::string_view text) const;
    /// The window, brought up to date by drawing only what has changed.
    platform::Ref<platform::Picture> screenshot();
    platform::Rgb pixel(platform::Point point);
    void savePng(const std::string& path);
    /// How many frames so far had something to draw.
    std::size_t damagedFrames() const;
    const std::vector<platform::Ref<platform::Stage>>& utilityStages() const;

    // The world outside.
    /// Answers requests whose address starts with `prefix`, `delayMs` later; the latest match holds, and
    /// a request without one is refused. A server that gives nothing never answers.
    void serve(const std::string& prefix, Server server, double delayMs = 10);
    void serve(const std::string& prefix, std::string body, int status = 200);
    /// Adds extensions as a device file does.
    void scriptDevice(std::string_view json);
    /// Delivers a status event to every context of that extension, at once.
    void sendStatus(const std::string& id, const std::string& code, const std::string& level = {});
    /// Absent at first, as on a machine that will not tell.
    void setNetworkInterfaces(std::vector<platform::NetworkInterface> interfaces);
    /// Makes the machine one whose screen turns.
    void setOrientation(std::string orientation);
    void forbidUtilityWindows();

    // What the app has done, oldest first. Tests may clear these.
    std::vector<PlayedSound> sounds;
    std::vector<platform::Request> requests;
    std::vector<std::string> openedUrls;
    std::vector<ExtensionCall> extensionCalls;
    std::vector<std::string> traceLines;
    std::vector<std::string> deviceLog;

    /// The calls of one extension, each as "function(argument,argument)".
    std::vector<std::string> callsTo(const std::string& id) const;
    /// How often a sound whose name holds `part` was started.
    int timesPlayed(std::string_view part) const;
    std::vector<std::string> takeProblems();

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

/// Every node of a type in and below `root`, bottom first.
template <class T>
std::vector<platform::Ref<T>> findAll(platform::Node& root) {
    std::vector<platform::Ref<T>> found;
    if (auto* match = dynamic_cast<T*>(&root))
        found.push_back(platform::refTo(*match));
    if (const platform::Container* container = root.asContainer()) {
        for (const auto& child : container->children()) {
            const auto below = findAll<T>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// Whether the node and all its ancestors are visible and not fully transparent, on a stage.
bool isShowing(const platform::Node& node);

/// Where the build has put a file, such as "apps/collection" or "bin/wyrmhollow".
std::string builtPath(const std::string& relative);

} // namespace support
