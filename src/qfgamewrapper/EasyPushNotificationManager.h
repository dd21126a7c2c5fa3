#pragma once

#include "bridges/ExtensionBridge.h"

namespace qfgamewrapper {

/// Registers the device with the push service, and opens the link of a notification that the player comes
/// from.
class EasyPushNotificationManager {
public:
    static constexpr auto extensionId = "com.quillfen.push";

    EasyPushNotificationManager();
    static EasyPushNotificationManager& getInstance();

    /// False on a device that has no push, or has it switched off.
    bool active = false;

private:
    void setUp();

    bridges::ExtensionBridge push{extensionId};
};

} // namespace qfgamewrapper
