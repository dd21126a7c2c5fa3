/*
 * Lays a text out with Pango once, at construction, and then measures it, finds positions in it
 * and draws it. Lengths go to Pango in its own units through `toPango` and come back as stage
 * lengths. Replacing bad bytes one for one keeps each byte in its place, so indices pass between
 * the caller's text and Pango's unchanged. A changed text or format needs a new `TextLayout`.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/NativeHandle.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace platform {
namespace {

std::size_t layoutCount = 0;

int toPango(double length) {
    // Scaled by 1024, a length of 12 becomes 12288. The limit becomes 102400000, which an `int`
    // still holds.
    constexpr double longest = 100'000;
    return toInt(std::clamp(length, -longest, longest) * PANGO_SCALE);
}

Rect fromPango(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

const Typeface& typefaceOf(const TextFormat& format, FontSource source) {
    return source == FontSource::Device ? deviceTypeface() : typefaceFor(format.font);
}

auto describe(const TextFormat& format, FontSource source) {
    constexpr double largestSize = 1000;
    NativeHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), typefaceOf(format, source).family.c_str());
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size does not depend on the font map's resolution. The comparison also fails for
    // not-a-number, which gives size 1.
    pango_font_description_set_absolute_size(
        font.get(), toPango(format.size >= 1 ? std::min(format.size, largestSize) : 1));
    return font;
}

auto attributesOf(std::span<const TextRun> runs, FontSource source) {
    NativeHandle<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const TextFormat& format = runs[index].format;
        // Pango's colours have 16 bits a channel: 0xFF times 0x101 gives 0xFFFF, and 0x3D gives
        // 0x3D3D.
        const auto level = [&](Channel channel) { return channelOf(format.color, channel) * 0x101; };
        for (PangoAttribute* attribute :
             {pango_attr_font_desc_new(describe(format, source).get()),
              pango_attr_font_features_new(typefaceOf(format, source).features.c_str()),
              pango_attr_insert_hyphens_new(FALSE),
              pango_attr_foreground_new(level(Channel::Red), level(Channel::Green), level(Channel::Blue))}) {
            attribute->start_index = runs[index].begin;
            attribute->end_index =
                index + 1 < runs.size() ? runs[index + 1].begin : PANGO_ATTR_INDEX_TO_TEXT_END;
            // The list takes the attribute over, so it is not freed here.
            pango_attr_list_insert(list.get(), attribute);
        }
    }
    return list;
}

/// Bytes that are not UTF-8 become question marks, so that positions in the text stay what they are.
std::string validUtf8(std::string text) {
    const char* rest = text.data();
    // Each pass stops at the first bad byte, replaces it and goes on from there. A zero byte
    // counts as bad too; left in, it would end the text early, since Pango is told to read up to
    // the terminator.
    while (!g_utf8_validate(rest, text.data() + text.size() - rest, &rest))
        text[rest - text.data()] = '?';
    return text;
}

} // namespace

TextAlign parseTextAlign(std::string_view text) {
    return text == "center" ? TextAlign::Center : text == "right" ? TextAlign::Right : TextAlign::Left;
}

std::size_t textLayoutCount() {
    return layoutCount;
}

TextLayout::TextLayout(const std::string& text, std::span<const TextRun> runs, const Options& options)
    : layout(pango_layout_new(layoutContext())) {
    // In the order of `TextAlign`, whose value is the index.
    constexpr std::array alignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // `runs` must not be empty: alignment and leading hold for the whole layout and come from the
    // first.
    const TextFormat& first = runs.front().format;
    ++layoutCount;

    pango_layout_set_font_description(layout, describe(first, options.source).get());
    pango_layout_set_attributes(layout, attributesOf(runs, options.source).get());
    pango_layout_set_alignment(layout, alignments[static_cast<std::size_t>(first.align)]);
    pango_layout_set_spacing(layout, toPango(first.leading));
    // Breaking inside a word is the last resort when it is wider than the line; without it the
    // word sticks out.
    pango_layout_set_wrap(layout, options.breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // A negative width means no wrapping to Pango, so one of zero or less, as from a box narrower
    // than its gutters, is raised to 1.
    pango_layout_set_width(layout, options.wrapWidth ? std::max(toPango(*options.wrapWidth), 1) : -1);
    pango_layout_set_text(layout, validUtf8(text).c_str(), -1);

    // Measured last, since the extents depend on the settings above. The logical ones count spaces
    // and full line heights, not just ink.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    extent = fromPango(logical).size();
}

TextLayout::~TextLayout() {
    g_object_unref(layout);
}

double TextLayout::baseline() const {
    return pango_units_to_double(pango_layout_get_baseline(layout));
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(layout);
}

std::size_t TextLayout::indexAt(Point point) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout, toPango(point.x), toPango(point.y), &index, &trailing);
    const char* text = pango_layout_get_text(layout);
    // `trailing` counts characters, not bytes: the right half of a two-byte character at 0 gives
    // index 0 and trailing 1, and so position 2.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

Rect TextLayout::caretAt(std::size_t index) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout, static_cast<int>(index), &caret, nullptr);
    return fromPango(caret);
}

std::vector<Rect> TextLayout::areasOf(std::size_t begin, std::size_t end) const {
    std::vector<Rect> areas;
    for (const GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(entry->data);
        // Cuts the range to the line: 3 to 14 over lines of 0 to 10 and 11 to 20 gives 3 to 10 and
        // 11 to 14.
        const std::size_t from = std::max<std::size_t>(begin, line->start_index);
        const std::size_t to = std::min<std::size_t>(end, line->start_index + line->length);
        if (from >= to)
            continue;
        PangoRectangle last;
        // The right edge comes from the last byte inside, because a caret at `to` already stands
        // on the next line when the text wraps there.
        pango_layout_index_to_pos(layout, static_cast<int>(to) - 1, &last);
        const Rect first = caretAt(from);
        areas.push_back({first.x, first.y, fromPango(last).right() - first.x, first.height});
    }
    return areas;
}

void TextLayout::draw(Canvas& canvas, const Matrix& matrix) const {
    // Without a native context nothing is drawn. The matrix does the placing, so the layout's top
    // left corner goes to 0, 0.
    if (cairo_t* context = canvas.native(matrix)) {
        cairo_move_to(context, 0, 0);
        pango_cairo_show_layout(context, layout);
    }
}

} // namespace platform
