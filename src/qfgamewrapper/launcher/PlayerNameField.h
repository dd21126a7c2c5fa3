#pragma once

#include "platform/text/TextField.h"

namespace qfgamewrapper {

/// The launcher's greeting, in which the player edits their name. Typing the support word of services.json
/// there reveals the device's identifier.
class PlayerNameField : private platform::Owner {
public:
    /// Each takes the place of the one before.
    void setNameField(platform::TextField& field);
    void setDeviceIdField(platform::TextField& field);

private:
    void beginEditing();
    void finishEditing();
    void store(std::string name);
    void revealDeviceIdFor(const std::string& text);

    std::string playerName;
    bool editing = false;
    platform::Weak<platform::TextField> nameField;
    platform::Weak<platform::TextField> deviceIdField;
};

} // namespace qfgamewrapper
