#pragma once

#include "platform/text/TextField.h"

namespace platform {

/// The selection, the caret and the typing of one text field.
class TextEditor : public Owner {
public:
    explicit TextEditor(TextField& field);

    /// Both are moved back to the start of a character.
    void select(std::size_t newAnchor, std::size_t newCaret);
    std::string selectedText() const;
    /// Does nothing unless the field is editable.
    void replaceSelection(std::string_view text);

    void setFocused(bool hasFocus);
    bool handleKey(const KeyEvent& event);

    // In the coordinates of the field's text.
    /// Absent unless the player is editing.
    std::optional<Rect> caretArea() const;
    void paint(Canvas& canvas, const Matrix& matrix) const;

private:
    std::size_t startOfCharacter(std::size_t index) const;
    std::size_t indexUnder(const PointerEvent& event) const;
    std::optional<std::size_t> destinationOf(int keyCode) const;
    void beginDrag(const PointerEvent& event);
    void eraseTowards(int arrowKey);
    void restartBlinking();

    TextField& field;
    std::size_t anchor = 0;
    std::size_t caret = 0;
    bool focused = false;
    bool caretLit = false;
    Handle blinking;
    Owner dragListeners;
};

} // namespace platform
