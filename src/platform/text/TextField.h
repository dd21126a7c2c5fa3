#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextInputClient.h"
#include "platform/text/TextLayout.h"

namespace platform {

class TextEditor;

/// How the box follows the text. Without wrapping, the named side or the centre stays where it is; with
/// wrapping only the height follows. The node's position does not change: its box moves about its origin.
enum class AutoSize { None, Left, Center, Right };

enum class VerticalAlign { Top, Middle };

/// A box of text, 100 by 100 at first, that cuts off what does not fit. The text lies `gutter` in from its
/// edges. It is laid out only when it has changed and is needed, and drawn at the window's resolution.
/// Positions in the text count bytes.
class TextField : public Node, private TextInputClient {
public:
    static constexpr double gutter = 2;

    explicit TextField(std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return content; }
    /// The new text takes the default format.
    void setText(std::string text);
    void appendText(std::string_view text);

    const TextFormat& defaultFormat() const { return formatOfNewText; }
    /// For text that is set or appended from now on.
    void setDefaultFormat(TextFormat format);
    /// Formats the present text, or the range up to `end`. Alignment and leading are those of its start.
    void setTextFormat(const TextFormat& format, std::size_t begin = 0, std::size_t end = std::string::npos);
    /// The format of the character at `index`.
    const TextFormat& formatAt(std::size_t index) const;
    void setFontSource(FontSource source);

    void setSize(Size size);
    void setWordWrap(bool wraps);
    void setAutoSize(AutoSize mode);
    void setVerticalAlign(VerticalAlign align);
    void setBorder(std::optional<Rgb> color);
    void setBackground(std::optional<Rgb> color);

    /// The size of the text itself, without the gutter; 0 for the empty text.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;
    /// Shows the last lines of a text that is taller than the box, now and as it changes.
    void scrollToEnd();

    /// Off at first. A selectable or editable field takes the focus when it is pressed.
    void setSelectable(bool enabled);
    void setEditable(bool enabled);
    bool isEditable() const { return editable; }
    /// Whether Enter adds a line; otherwise it ends the editing.
    void setMultiline(bool enabled) { multiline = enabled; }
    /// The most characters that typing can bring the text to; 0 for no limit.
    void setMaxChars(std::size_t count) { maxChars = count; }

    void setSelection(std::size_t anchor, std::size_t caret);
    std::string selectedText() const;

    /// The player has changed the text.
    Signal<> textChanged;
    Signal<> focusIn;
    Signal<> focusOut;

    Rect localBounds() const override;
    TextInputClient* asTextInput() override { return this; }

protected:
    void paint(Canvas& canvas, const Matrix& matrix, double alpha) const override;
    bool isInteractive() const override { return true; }
    bool keepsPainting() const override { return true; }

private:
    friend class TextEditor;

    bool acceptsFocus() const override { return selectable || editable; }
    void focusChanged(bool focused) override;
    bool handleKey(const KeyEvent& event) override;
    void insertText(std::string_view text) override;

    const TextLayout& layout() const;
    Point textOrigin() const;
    template <class T>
    void change(T& property, const T& value);
    void invalidateLayout();
    TextEditor& editor();

    std::string content;
    TextFormat formatOfNewText;
    /// Never empty; the first begins at 0.
    std::vector<TextRun> runs;
    FontSource fontSource = FontSource::Embedded;
    Size box{100, 100};
    AutoSize autoSize = AutoSize::None;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    std::optional<Rgb> border;
    std::optional<Rgb> background;
    std::size_t maxChars = 0;
    bool wordWrap = false;
    bool multiline = false;
    bool selectable = false;
    bool editable = false;
    bool showsEnd = false;
    mutable std::unique_ptr<TextLayout> cachedLayout;
    std::unique_ptr<TextEditor> editing;
};

} // namespace platform
