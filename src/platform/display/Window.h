#pragma once

#include "platform/base/Geometry.h"

namespace platform {

enum class Cursor { Arrow, Hand, Text };

/// What a stage asks of the window that shows it.
class Window {
public:
    virtual void setCursor(Cursor cursor) = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    /// While it is on, a phone shows its keyboard.
    virtual void setTextInput(bool enabled) = 0;
    virtual void raise() = 0;
    virtual void resize(Size pixels) = 0;

protected:
    ~Window() = default;
};

} // namespace platform
