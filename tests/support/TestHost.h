#pragma once

#include "platform/Host.h"
#include "platform/display/InputRouter.h"
#include "platform/events/VirtualClock.h"

#include <list>

namespace support {

/// A machine without windows, on the virtual clock. Tests reach it through the harness.
class TestHost final : public platform::Host {
public:
    /// What stands in for a window.
    struct Screen {
        platform::Ref<platform::Stage> stage;
        platform::InputRouter input;
        platform::Ref<platform::Picture> pixels;
        /// Changed, but not drawn yet.
        platform::Rect undrawn;

        /// Gives whether anything has changed.
        bool update(bool draw);
    };

    explicit TestHost(std::vector<std::string>& openedUrls) : openedUrls(openedUrls) {}

    /// The main window's first.
    std::list<Screen> screens;
    std::vector<platform::Ref<platform::Stage>> utilityStages;
    bool utilityWindows = true;
    std::optional<std::vector<platform::NetworkInterface>> interfaces;
    std::optional<std::string> screenOrientation;

    platform::Clock& clock() override { return time; }
    void openWindow(const platform::Ref<platform::Stage>& stage, const platform::WindowOptions&) override;
    void closeWindows() override;
    bool supportsUtilityWindows() const override { return utilityWindows; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setIdleMode(platform::IdleMode) override {}
    std::optional<std::vector<platform::NetworkInterface>> networkInterfaces() const override {
        return interfaces;
    }
    std::optional<std::string> orientation() const override { return screenOrientation; }
    void setOrientation(const std::string& orientation) override { screenOrientation = orientation; }

private:
    platform::VirtualClock time;
    std::vector<std::string>& openedUrls;
};

} // namespace support
