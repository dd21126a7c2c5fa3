#pragma once

#include <string>

namespace qfgamewrapper {

/// Reminders that the device shows later. There is one at a time: a new one replaces it.
class LocalNotifications {
public:
    static constexpr auto extensionId = "com.quillfen.localnotifications";

    /// Logs the device's notices from now on, and schedules a test where the setting "loc" asks for one.
    static void start();
    /// Does nothing on a device without the extension.
    static void schedule(double seconds, const std::string& title, const std::string& message);
};

} // namespace qfgamewrapper
