#pragma once

#include "platform/display/Stage.h"
#include "platform/events/Clock.h"
#include "platform/net/NetworkInterface.h"

namespace platform {

enum class IdleMode { Normal, KeepAwake };

struct WindowOptions {
    std::string title;
    Size size;
    bool resizable = true;
};

/// The machine around the app: its time, its windows and what it does with links. The desktop is one host,
/// and the test harness another.
class Host {
public:
    virtual ~Host() = default;

    virtual Clock& clock() = 0;

    /// Shows `stage` and feeds it input until `closeWindows`. Closing the first window ends the app.
    virtual void openWindow(const Ref<Stage>& stage, const WindowOptions& options) = 0;
    virtual void closeWindows() = 0;
    virtual bool supportsUtilityWindows() const = 0;

    /// Hands the link to the system as one argument.
    virtual void openUrl(const std::string& url) = 0;
    virtual void setIdleMode(IdleMode mode) = 0;
    virtual std::optional<std::vector<NetworkInterface>> networkInterfaces() const = 0;

    /// Absent on a machine whose screen does not turn.
    virtual std::optional<std::string> orientation() const { return std::nullopt; }
    virtual void setOrientation(const std::string&) {}
};

} // namespace platform
