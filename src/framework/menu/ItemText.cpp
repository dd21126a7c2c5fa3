/*
 * Fits a text into a fixed box. Each new text is set, shrunk step by step while it overflows, and
 * then centred by its measured height, so these steps must keep their order. The default format
 * keeps the full size, while the shrunken size belongs to the current text alone.
 */
#include "framework/menu/ItemText.h"

#include "framework/GameState.h"
#include "framework/core/Utility.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

constexpr double smallestFontSize = 3;
/// Keeps the fitting of an absurd size short.
constexpr double largestFontSize = 500;

TextFormat formatOf(const XmlElement& item, Rgb color) {
    // Variables are substituted before parsing, so a document can take font, size or alignment
    // from the game state.
    const auto substituted = [&](const char* name, const char* fallback) {
        return Utility::replaceText(item.attribute(name, fallback));
    };
    return {.font = substituted("font", "Arial"),
            .size = std::min(parseNumber(substituted("fontsize", "10")), largestFontSize),
            .color = color,
            .bold = item.flag("bold"),
            .align = parseTextAlign(substituted("align", "left")),
            .leading = item.number("leading")};
}

} // namespace

ItemText::ItemText(const XmlElement& item, Rgb color)
    : TextField({}, formatOf(item, color)), box{item.number("width"), item.number("height")} {
    if (item.attribute("embedFont") == "false" || defaultFormat().font == "Arial")
        setFontSource(FontSource::Device);
    setSelectable(item.flag("selectable"));
    setWordWrap(true);
    // A text as tall as the box still needs the gutters around it.
    setSize({box.width, box.height + 2 * gutter});
}

void ItemText::show(std::string text) {
    if (text == lastText)
        return;
    lastText = text;
    // The empty text has no height, but what the player types into it has that of a line.
    const bool empty = text.empty();
    setText(empty ? " " : std::move(text));
    if (!GameState::vars().skipTextResize.isTrue())
        sizeText();
    // A box 40 high with a text 20 high gives y = 9.
    setY((box.height - textHeight()) / 2 - 1);
    if (empty)
        setText({});
}

// Two formats are recoloured because their sizes may differ: the one in use may have been shrunk,
// and copying the default onto it would undo that.
void ItemText::setColor(Rgb color) {
    const auto recolored = [color](TextFormat format) {
        format.color = color;
        return format;
    };
    setTextFormat(recolored(formatAt(0)));
    setDefaultFormat(recolored(defaultFormat()));
}

std::string ItemText::fixXMLNewlines(std::string text) {
    return text.find('\\') == text.npos ? std::move(text) : replaceAll(text, "\\n", "\n");
}

void ItemText::sizeText() {
    TextFormat format = defaultFormat();
    // From size 10 this tries 9, 8 and so on down to 3, then stops even if the text still
    // overflows.
    while (overflows() && --format.size >= smallestFontSize)
        setTextFormat(format);
}

bool ItemText::overflows() const {
    // The box is cut to whole units: a width of 100.7 allows only 100.
    return textWidth() > std::trunc(box.width) || textHeight() > std::trunc(box.height);
}

} // namespace framework
