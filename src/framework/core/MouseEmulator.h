#pragma once

#include "framework/core/EmulatedMouseClickInterface.h"
#include "framework/core/Hover.h"
#include "framework/core/Referenced.h"
#include "platform/display/Container.h"

namespace framework {

/// A cursor for devices without a pointer, moved by the arrow keys and the action "setCursorPosition".
/// Enter clicks the item under it. The node stays at the module's origin, and only its arrow moves.
class MouseEmulator : public platform::Container, public Referenced<MouseEmulator> {
public:
    MouseEmulator();

    /// Whether the configuration asks for one.
    static bool isConfigured();

    void keyDownHandler(const platform::KeyEvent& keyPress);

    // In authored coordinates.
    platform::Point mousePoint() const { return cursor; }
    double xPos() const { return cursor.x; }
    double yPos() const { return cursor.y; }

    /// Null when the cursor is on none.
    EmulatedMouseClickInterface* activeButton() const;
    /// Items call it on every frame, with whether the cursor lies within them and how they look now. Gives
    /// the look to change to, if any. An item that cannot be seen is never under the cursor.
    std::optional<Hover> track(platform::Node& button, bool cursorWithin, Hover look);
    void leaveButton(const platform::Node& button);

private:
    void moveTo(platform::Point point);

    platform::Point cursor;
    platform::Ref<platform::Node> arrow;
    platform::Weak<platform::Node> buttonUnderCursor;
};

} // namespace framework
