/*
 * Holds a text with its format runs, and places, clips and draws it in a box. Property setters
 * such as `setSize` go through `change`, which drops the cached layout only on a real difference;
 * `layout` builds it again when a measure, a position or a drawing needs it. `textOrigin` decides
 * where the text lies, for painting and for the editor's pointer lookup alike, so a press finds
 * the character that is seen there. The editor is made only once selecting, focus or typing calls
 * for it.
 */
#include "platform/text/TextField.h"

#include "platform/graphics/Canvas.h"
#include "platform/text/TextEditor.h"

#include <cmath>

namespace platform {
namespace {

/// The share of spare width that lies to the left.
double shareOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

double shareOf(AutoSize mode) {
    return mode == AutoSize::Center ? 0.5 : mode == AutoSize::Right ? 1 : 0;
}

} // namespace

TextField::TextField(std::string text, TextFormat format)
    : content(std::move(text)), formatOfNewText(format), runs{{0, std::move(format)}} {}

// Defined where `TextEditor` is complete, which deleting the editor requires.
TextField::~TextField() = default;

template <class T>
void TextField::change(T& property, const T& value) {
    if (property == value)
        return;
    property = value;
    invalidateLayout();
}

void TextField::invalidateLayout() {
    cachedLayout.reset();
    invalidateContent();
}

void TextField::setText(std::string text) {
    if (text == content && runs.size() == 1 && runs.front().format == formatOfNewText)
        return;
    content = std::move(text);
    runs = {{0, formatOfNewText}};
    // Old positions may lie past the new text, so the selection collapses to its end.
    if (editing)
        editing->select(content.size(), content.size());
    invalidateLayout();
}

void TextField::appendText(std::string_view text) {
    const std::size_t begin = content.size();
    content += text;
    // When the last run already has the default format, the runs stay equal and this invalidates
    // nothing, hence the call that follows.
    setTextFormat(formatOfNewText, begin);
    invalidateLayout();
}

void TextField::setDefaultFormat(TextFormat format) {
    formatOfNewText = std::move(format);
    // Even an empty text has a run, which has to take the new format.
    if (content.empty())
        setText({});
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    if (begin >= std::min(end, content.size()))
        return;
    std::vector<TextRun> next;
    // Joins neighbours of equal format. In ten bytes with A from 0 and B from 6, setting C over 2
    // to 8 gives A from 0, C from 2 and B from 8.
    const auto add = [&](const TextRun& run) {
        if (next.empty() || next.back().format != run.format)
            next.push_back(run);
    };
    for (const TextRun& run : runs) {
        if (run.begin < begin)
            add(run);
    }
    add({begin, format});
    // What held at `end` in the old runs goes on from there. This covers a run that begins exactly
    // at `end`, so the loop below takes only later ones.
    if (end < content.size())
        add({end, formatAt(end)});
    for (const TextRun& run : runs) {
        if (run.begin > end)
            add(run);
    }
    change(runs, next);
}

const TextFormat& TextField::formatAt(std::size_t index) const {
    // Steps back from the first run that begins after `index`. With runs at 0 and 6, index 5 gives
    // the first and 6 the second; the run at 0 guarantees that there is one to step back to.
    return std::prev(std::ranges::upper_bound(runs, index, {}, &TextRun::begin))->format;
}

void TextField::setFontSource(FontSource source) {
    change(fontSource, source);
}

void TextField::setSize(Size size) {
    const auto sound = [](double length) { return std::isfinite(length) && length > 0 ? length : 0; };
    change(box, {sound(size.width), sound(size.height)});
}

void TextField::setWordWrap(bool wraps) {
    change(wordWrap, wraps);
}

void TextField::setAutoSize(AutoSize mode) {
    change(autoSize, mode);
}

void TextField::setVerticalAlign(VerticalAlign align) {
    change(verticalAlign, align);
}

void TextField::setBorder(std::optional<Rgb> color) {
    change(border, color);
}

void TextField::setBackground(std::optional<Rgb> color) {
    change(background, color);
}

void TextField::scrollToEnd() {
    change(showsEnd, true);
}

void TextField::setSelectable(bool enabled) {
    change(selectable, enabled);
    // The editor listens for presses from its construction on, so it has to exist before the first
    // one.
    if (enabled)
        editor();
}

void TextField::setEditable(bool enabled) {
    change(editable, enabled);
    if (enabled)
        editor();
}

const TextLayout& TextField::layout() const {
    if (!cachedLayout) {
        const auto wrapWidth = wordWrap ? std::optional(box.width - 2 * gutter) : std::nullopt;
        cachedLayout = std::make_unique<TextLayout>(
            content, runs, TextLayout::Options{fontSource, wrapWidth, acceptsFocus()});
    }
    return *cachedLayout;
}

double TextField::textWidth() const {
    return content.empty() ? 0 : layout().size().width;
}

double TextField::textHeight() const {
    return content.empty() ? 0 : layout().size().height;
}

int TextField::lineCount() const {
    return layout().lineCount();
}

Rect TextField::localBounds() const {
    if (autoSize == AutoSize::None)
        return Rect::of(box);
    const double width = wordWrap ? box.width : textWidth() + 2 * gutter;
    // With a box of 100 and a text 36 wide, the width is 40 and x is 0, 30 or 60 for left, centre
    // or right.
    return {(box.width - width) * shareOf(autoSize), 0, width, textHeight() + 2 * gutter};
}

Point TextField::textOrigin() const {
    const Rect inner = localBounds().inflated(-gutter, -gutter);
    const Size size = layout().size();
    Point origin = inner.origin();
    // Without a wrap width the layout knows no box to align against, so the spare width is shared
    // out here.
    if (!wordWrap)
        origin.x += std::max(0.0, inner.width - size.width) * shareOf(runs.front().format.align);
    if (verticalAlign == VerticalAlign::Middle)
        origin.y += (inner.height - size.height) / 2;
    else if (showsEnd)
        origin.y -= std::max(0.0, size.height - inner.height);

    // The text moves aside as far as it takes to keep the caret in view.
    if (const auto caret = editing ? editing->caretArea() : std::nullopt) {
        // With the origin at 2, the caret at 120 and the right edge at 98, the text moves left by
        // 24.
        origin.x -= std::max(0.0, origin.x + caret->x - inner.right());
        // The shift is at most the caret's own y, so its line does not rise above where the text
        // began, even when the line is taller than the box.
        origin.y -= std::clamp(origin.y + caret->bottom() - inner.bottom(), 0.0, std::max(0.0, caret->y));
    }
    return origin;
}

void TextField::paint(Canvas& canvas, const Matrix& matrix, double) const {
    const Path outline = Path().addRect(localBounds());
    const Canvas::Clip clip(canvas, outline, matrix);
    if (background)
        canvas.fill(outline, SolidPaint{*background}, matrix);
    // Half a unit inside, since the outer half of a line drawn on the edge itself would be
    // clipped.
    if (border)
        canvas.stroke(Path().addRect(localBounds().inflated(-0.5, -0.5)), SolidPaint{*border}, 1, matrix);

    const Matrix fromText = Matrix::translation(textOrigin()).then(matrix);
    // Painted before the text, so that the selection lies under the glyphs.
    if (editing)
        editing->paint(canvas, fromText);
    layout().draw(canvas, fromText);
}

TextEditor& TextField::editor() {
    if (!editing)
        editing = std::make_unique<TextEditor>(*this);
    return *editing;
}

void TextField::setSelection(std::size_t anchor, std::size_t caret) {
    editor().select(anchor, caret);
}

std::string TextField::selectedText() const {
    return editing ? editing->selectedText() : std::string();
}

void TextField::focusChanged(bool focused) {
    // The editor is told first, so that listeners find it in its new state.
    editor().setFocused(focused);
    (focused ? focusIn : focusOut).emit();
}

bool TextField::handleKey(const KeyEvent& event) {
    return editor().handleKey(event);
}

void TextField::insertText(std::string_view text) {
    editor().replaceSelection(text);
}

} // namespace platform
