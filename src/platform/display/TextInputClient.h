#pragma once

#include "platform/display/InputEvents.h"

#include <string_view>

namespace platform {

/// A node that can hold the keyboard's focus.
class TextInputClient {
public:
    virtual bool acceptsFocus() const = 0;
    virtual void focusChanged(bool focused) = 0;
    /// Gives true when the key was used, in which case the stage's listeners do not hear of it.
    virtual bool handleKey(const KeyEvent& event) = 0;
    virtual void insertText(std::string_view text) = 0;

protected:
    ~TextInputClient() = default;
};

} // namespace platform
