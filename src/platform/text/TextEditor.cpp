/*
 * Turns keys, pointer drags and typed text into changes of a field's selection and content. Anchor
 * and caret are byte positions; `select` sets both, brings them to the start of a character and
 * restarts the blinking, so the other methods may hand it rough positions. Edits replace the
 * selection and go through the field's `setText`; erasing without a selection first selects the
 * neighbouring character. A drag begins only when the field already has the focus.
 */
#include "platform/text/TextEditor.h"

#include "platform/base/Strings.h"
#include "platform/display/Stage.h"
#include "platform/events/Schedule.h"
#include "platform/graphics/Canvas.h"

namespace platform {
namespace {

constexpr double blinkMs = 530;
constexpr double caretWidth = 1.5;
constexpr SolidPaint selectionPaint{0x3D7FE0, 0.45};

} // namespace

TextEditor::TextEditor(TextField& field) : field(field) {
    field.pointerDown.connect(*this, [this](const PointerEvent& event) { beginDrag(event); });
}

std::size_t TextEditor::startOfCharacter(std::size_t index) const {
    index = std::min(index, field.content.size());
    // At the very end this reads the string's terminator, which is no continuation byte, so the
    // end stays. For a two-byte character at 0, index 1 gives 0.
    while (index > 0 && isContinuationByte(field.content[index]))
        --index;
    return index;
}

void TextEditor::select(std::size_t newAnchor, std::size_t newCaret) {
    anchor = startOfCharacter(newAnchor);
    caret = startOfCharacter(newCaret);
    restartBlinking();
}

std::string TextEditor::selectedText() const {
    const auto [begin, end] = std::minmax(anchor, caret);
    return field.content.substr(begin, end - begin);
}

void TextEditor::replaceSelection(std::string_view text) {
    if (!field.editable)
        return;
    const auto [begin, end] = std::minmax({anchor, caret});
    std::string before = field.content.substr(0, begin);
    const std::string after = field.content.substr(end);
    for (const std::string& character : characters(text)) {
        // What exceeds the limit is dropped character by character: with a limit of 5, two
        // characters before and one after, "xyz" adds only x and y.
        if (field.maxChars == 0 || characterCount(before) + characterCount(after) < field.maxChars)
            before += character;
    }

    const bool differs = before + after != field.content;
    field.setText(before + after);
    // `setText` may have put the caret at the end of the whole text; this places it behind the
    // inserted part.
    select(before.size(), before.size());
    if (differs)
        field.textChanged.emit();
}

void TextEditor::setFocused(bool hasFocus) {
    focused = hasFocus;
    dragListeners.cancelCallbacks();
    restartBlinking();
}

void TextEditor::restartBlinking() {
    blinking.cancel();
    caretLit = true;
    field.invalidateContent();
    if (focused && field.editable) {
        blinking = everyMs(*this, blinkMs, [this] {
            caretLit = !caretLit;
            field.invalidateContent();
        });
    }
}

std::size_t TextEditor::indexUnder(const PointerEvent& event) const {
    return field.layout().indexAt(field.globalToLocal(event.position) - field.textOrigin());
}

void TextEditor::beginDrag(const PointerEvent& event) {
    Stage* stage = field.stage();
    if (!focused || !stage)
        return;
    select(indexUnder(event), indexUnder(event));
    dragListeners.cancelCallbacks();
    // Listening to the stage keeps the drag going when the pointer leaves the field. The anchor
    // stays where the press was.
    stage->pointerMove.connect(dragListeners,
                               [this](const PointerEvent& move) { select(anchor, indexUnder(move)); });
    stage->pointerUp.connect(dragListeners, [this] { dragListeners.cancelCallbacks(); });
}

std::optional<std::size_t> TextEditor::destinationOf(int keyCode) const {
    const std::string& text = field.content;
    switch (keyCode) {
    case keys::home:
        return 0;
    case keys::end:
        return text.size();
    case keys::left:
        // This may land inside a character; `select` moves it back to the start.
        return caret > 0 ? caret - 1 : 0;
    case keys::right: {
        // `select` moves only backwards, so the remaining bytes of a character are skipped here. A
        // step past the end is cut to the text's size there.
        std::size_t next = caret + 1;
        while (next < text.size() && isContinuationByte(text[next]))
            ++next;
        return next;
    }
    case keys::up:
    case keys::down: {
        // Aims one unit above or below the caret at the same x and takes the nearest position.
        const Rect area = field.layout().caretAt(caret);
        return field.layout().indexAt({area.x, keyCode == keys::up ? area.y - 1 : area.bottom() + 1});
    }
    default:
        return std::nullopt;
    }
}

void TextEditor::eraseTowards(int arrowKey) {
    if (anchor == caret)
        select(anchor, *destinationOf(arrowKey));
    replaceSelection({});
}

bool TextEditor::handleKey(const KeyEvent& event) {
    if (!field.editable)
        return false;

    // Without shift the anchor goes along, which gives up the selection.
    if (const auto destination = destinationOf(event.keyCode))
        select(event.shift ? anchor : *destination, *destination);
    else if (event.control && event.keyCode == 'A')
        select(0, field.content.size());
    else if (event.keyCode == keys::backspace)
        eraseTowards(keys::left);
    else if (event.keyCode == keys::forwardDelete)
        eraseTowards(keys::right);
    else if (event.keyCode == keys::enter && field.multiline)
        replaceSelection("\n");
    else if (event.keyCode == keys::enter || event.keyCode == keys::tab || event.keyCode == keys::back)
        field.stage()->setFocus(nullptr);
    // An editable field takes every key, even one that had no effect.
    return true;
}

std::optional<Rect> TextEditor::caretArea() const {
    return focused && field.editable ? std::optional(field.layout().caretAt(caret)) : std::nullopt;
}

void TextEditor::paint(Canvas& canvas, const Matrix& matrix) const {
    if (!focused)
        return;
    for (const Rect& area : field.layout().areasOf(std::min(anchor, caret), std::max(anchor, caret)))
        canvas.fill(Path().addRect(area), selectionPaint, matrix);
    // The caret's area has no width of its own, so at x 10 it is drawn from 9.25 to 10.75.
    if (const auto area = caretArea(); area && caretLit)
        canvas.fill(Path().addRect(area->inflated(caretWidth / 2, 0)),
                    SolidPaint{field.formatAt(caret).color}, matrix);
}

} // namespace platform
