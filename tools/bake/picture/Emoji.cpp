/*
 * Draws one character in the emoji font with Pango, centred on a transparent square. The layout is
 * measured before anything is painted, and text that does not look like a single glyph is refused.
 */
#include "bake/picture/Emoji.h"

#include <pango/pangocairo.h>

namespace bake {

namespace {

/// The font holds bitmaps of 136 x 128 pixels, which this size shows unscaled.
constexpr const char* emojiFont = "Noto Color Emoji 109px";
constexpr int cellSize = 136;

// The limit is 136 * 3 / 2 = 204 pixels: one glyph of 136 passes, while two side by side take
// about 272 and fail. An ink width of 0 means that nothing would show.
bool isOneGlyph(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    return pango_layout_get_unknown_glyphs_count(layout) == 0 && ink.width > 0 &&
           ink.width < cellSize * 3 / 2;
}

} // namespace

Image renderEmoji(const std::string& character) {
    Image image(cellSize, cellSize);
    const Painter painter = image.painter();
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(painter.get()));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(emojiFont));
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // With fallback on, Pango would quietly take a missing character from another font. With it
    // off, the character counts as an unknown glyph, which isOneGlyph refuses.
    pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), character.c_str(), -1);
    if (!isOneGlyph(layout.get()))
        throw std::runtime_error("unknown glyph \"" + character + "\"");

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // A layout larger than the cell gives a negative offset and stays centred: a height of 160
    // gives -12.
    const int left = (cellSize - width) / 2;
    const int top = (cellSize - height) / 2;
    cairo_move_to(painter.get(), left, top);
    pango_cairo_show_layout(painter.get(), layout.get());
    return image;
}

} // namespace bake
