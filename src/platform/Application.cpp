/*
 * Reads an app folder's descriptor files into a manifest, then stands between the app's code and
 * the host for windows, links, idle mode and lifecycle signals. The constructor opens the main
 * window and enters the instance in `ambient`, where `current` finds it until the destructor
 * leaves. Ending goes through `exit`, which `close` reaches after deactivating the app.
 */
#include "platform/Application.h"

#include "platform/base/Ambient.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constinit Ambient<Application> ambient("application");

/// Descriptors may put a prefix before the names of their elements.
XmlElement childByLocalName(const XmlElement& parent, std::string_view name) {
    for (const XmlElement& child : parent.children()) {
        // Without a colon `find` gives `npos`, and adding 1 wraps it to 0, so the whole name is
        // compared. With one, "a:id" is compared as "id".
        if (child.name().substr(child.name().find(':') + 1) == name)
            return child;
    }
    return {};
}

std::string textOf(const XmlElement& parent, std::string_view name) {
    return std::string(trim(childByLocalName(parent, name).text()));
}

} // namespace

AppManifest AppManifest::read(const std::string& appFolder) {
    const std::string descriptorPath = joinPath(appFolder, "application.xml");
    AppManifest manifest{XmlElement::parse(readFile(descriptorPath), descriptorPath), ValueMap()};

    if (const std::string path = joinPath(appFolder, "services.json"); fileExists(path)) {
        // Text that does not parse becomes an empty value, so the map check below rejects it just
        // as it rejects a well-formed array.
        manifest.services = parseJson(readFile(path)).value_or(Value());
        if (!manifest.services.isMap())
            throw FileError(path, "not a JSON object");
    }
    return manifest;
}

std::string AppManifest::id() const {
    return textOf(descriptor, "id");
}

WindowOptions AppManifest::window() const {
    constexpr Size portrait{600, 1024};
    const XmlElement window = childByLocalName(descriptor, "initialWindow");
    const auto side = [&](std::string_view name, double fallback) {
        const double length = Value(textOf(window, name)).toNumber();
        // NaN fails both comparisons, so text that is no number falls back like one out of range.
        // A width of 0 gives 600, or 1024 in landscape.
        return length >= 1 && length <= Picture::maxSide ? length : fallback;
    };
    const bool landscape = textOf(window, "aspectRatio") == "landscape";
    const std::string title = textOf(window, "title");
    return {title.empty() ? "Wyrmhollow" : title,
            {side("width", landscape ? portrait.height : portrait.width),
             side("height", landscape ? portrait.width : portrait.height)}};
}

Application::Application(Host& host, AppManifest appManifest)
    : host(host), manifest(std::move(appManifest)), mainStage(make<Stage>(manifest.window().size)) {
    host.openWindow(mainStage, manifest.window());
    ambient.enter(*this);
}

Application::~Application() {
    ambient.leave();
}

Application& Application::current() {
    return ambient.get();
}

Ref<Stage> Application::openUtilityWindow(const WindowOptions& options) {
    if (!host.supportsUtilityWindows())
        return nullptr;
    auto utilityStage = make<Stage>(options.size);
    utilityStage->setBackgroundColor(white);
    host.openWindow(utilityStage, options);
    return utilityStage;
}

bool Application::openUrl(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty() || scheme == "file") {
        reportProblem(FileError(url, "not a link that can be opened").what());
        return false;
    }
    host.openUrl(url);
    return true;
}

void Application::setIdleMode(IdleMode mode) {
    idle = mode;
    host.setIdleMode(mode);
}

void Application::exit() {
    // The flag is set before the signal goes out, so a listener that calls `exit` again does not
    // emit it a second time.
    if (!std::exchange(ending, true))
        exiting.emit();
    EventLoop::current().quit();
}

void Application::setActive(bool isActive) {
    // Only a change is announced: closing an app that is already in the background emits no second
    // `deactivated`.
    if (std::exchange(active, isActive) != isActive)
        (isActive ? activated : deactivated).emit();
}

void Application::close() {
    setActive(false);
    exit();
}

} // namespace platform
