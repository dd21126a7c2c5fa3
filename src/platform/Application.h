#pragma once

#include "platform/Host.h"
#include "platform/base/XmlElement.h"

namespace platform {

/// What an app folder says about itself.
struct AppManifest {
    /// The root of application.xml.
    XmlElement descriptor;
    /// The content of services.json; empty without that file.
    Value services;

    /// Throws a `FileError` when the descriptor is missing, or either file is malformed.
    static AppManifest read(const std::string& appFolder);

    std::string id() const;
    /// From `initialWindow`: its `title`, and its `width` and `height`, which are the authored stage size.
    WindowOptions window() const;
};

/// The running app, as its code sees the machine. There is one at a time.
class Application {
public:
    Application(Host& host, AppManifest manifest);
    ~Application();

    static Application& current();

    const XmlElement& descriptor() const { return manifest.descriptor; }
    std::string id() const { return manifest.id(); }
    const Value& services() const { return manifest.services; }
    /// A text of services.json; empty when there is none.
    std::string service(std::string_view key) const { return std::string(services()[key].textView()); }

    /// The main window's.
    Stage& stage() const { return *mainStage; }
    /// The stage of a new window that lasts as long as the app; null where there can be only one window.
    Ref<Stage> openUtilityWindow(const WindowOptions& options);

    /// Opens a web page, a store page or a mail message. A link without a scheme, or one that names a file,
    /// is reported, opens nothing and gives false.
    bool openUrl(const std::string& url);

    IdleMode idleMode() const { return idle; }
    void setIdleMode(IdleMode mode);

    bool supportsOrientationChange() const { return host.orientation().has_value(); }
    std::string orientation() const { return host.orientation().value_or("default"); }
    void setOrientation(const std::string& orientation) { host.setOrientation(orientation); }

    /// Absent where the machine will not tell.
    std::optional<std::vector<NetworkInterface>> networkInterfaces() const {
        return host.networkInterfaces();
    }

    /// Ends the app after the event in progress.
    void exit();

    /// The app has come to the foreground, or left it. It starts in the foreground.
    Signal<> activated;
    Signal<> deactivated;
    /// The system has brought the running app up again with these arguments.
    Signal<const ValueList&> invoked;
    /// The app is about to end.
    Signal<> exiting;

    // For the host.
    void setActive(bool isActive);
    /// The system or the player ends the app: it is deactivated first, so that games save.
    void close();

private:
    Host& host;
    AppManifest manifest;
    Ref<Stage> mainStage;
    IdleMode idle = IdleMode::Normal;
    bool active = true;
    bool ending = false;
};

} // namespace platform
