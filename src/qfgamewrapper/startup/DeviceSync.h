#pragma once

#include "platform/events/Signal.h"

namespace qfgamewrapper {

/// Start-up's dealings with the device shared object: it starts the object and, on the first sync, seeds the
/// defaults of the setting "dso" and delivers the server's one-shot message.
class DeviceSync : public platform::Owner {
public:
    void start();
    /// A message can be seen from now on, so one that has been waiting is delivered.
    void onOverlaysRegistered();

private:
    void onSynced();
    void onOffline();
    void checkForMessage();
    void deliverMessage();

    platform::Handle firstSync;
    bool overlaysRegistered = false;
    std::optional<std::string> waitingMessage;
};

} // namespace qfgamewrapper
