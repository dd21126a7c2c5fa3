/*
 * Turns an SVG into markup that stands alone, and renders that markup. The constructor checks
 * references, swaps emoji elements for embedded PNG images and serialises the result. Rendering
 * then works from the stored text and size, without touching the source document.
 */
#include "bake/picture/Drawing.h"

#include "bake/picture/Emoji.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <set>

namespace bake {

namespace {

std::string dataAddress(const Image& image) {
    const Bytes png = image.toPng();
    const Owned<gchar, g_free> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

void embedEmoji(const Element& emoji) {
    const std::string character = emoji.text("char");
    const Image glyph = blaming(emoji.place(), [&] { return renderEmoji(character); });
    const double size = emoji.number("size");
    // SVG applies the rightmost transform first: the glyph is mirrored and turned about its own
    // centre, then moved to x and y.
    const std::string placement =
        fmt::format("translate({} {}) rotate({}) scale({} 1)", emoji.number("x", 0), emoji.number("y", 0),
                    emoji.number("rotate", 0), emoji.text("flip", "false") == "true" ? -1 : 1);

    pugi::xml_node group = emoji.node();
    group.set_name("g");
    // What remains, such as a filter or an opacity, now applies to the whole outer group.
    for (const char* used : {"char", "x", "y", "size", "rotate", "flip"})
        group.remove_attribute(used);
    // The renderer misplaces a filter's region when an image has a transform of its own.
    pugi::xml_node placed = group.append_child("g");
    placed.append_attribute("transform") = placement.c_str();
    pugi::xml_node image = placed.append_child("image");
    // Centres the image on the origin: a size of 40 spans -20 to 20.
    for (const char* corner : {"x", "y"})
        image.append_attribute(corner) = -size / 2;
    for (const char* side : {"width", "height"})
        image.append_attribute(side) = size;
    image.append_attribute("href") = dataAddress(glyph).c_str();
}

/// The id that an attribute points to, or nothing.
std::string referencedId(std::string_view name, std::string_view value) {
    constexpr std::string_view opening = "url(#";
    // For "url(#glow)" the bracket is at 9 and the opening is 5 long, so 4 characters are taken:
    // "glow". Without a closing bracket the count is huge, and substr stops at the end.
    if (value.starts_with(opening))
        return std::string(value.substr(opening.size(), value.find(')') - opening.size()));
    return name.ends_with("href") && value.starts_with('#') ? std::string(value.substr(1)) : "";
}

/// The renderer would leave such a shape out without a word.
void checkReferences(const Element& svg) {
    std::set<std::string> ids{""};
    for (const Element& named : svg.select(".//*[@id]"))
        ids.insert(named.text("id"));
    for (const Element& element : svg.select(".//*")) {
        for (const pugi::xml_attribute attribute : element.node().attributes()) {
            if (const std::string id = referencedId(attribute.name(), attribute.value()); !ids.contains(id))
                element.fail("nothing has the id \"" + id + "\"");
        }
    }
}

} // namespace

// The casts drop fractions, so a width of 12.8 gives 12 pixels.
Drawing::Drawing(const Element& svg)
    : place(svg.place()), width(static_cast<int>(svg.number("width"))),
      height(static_cast<int>(svg.number("height"))) {
    // Runs before the emoji are replaced, so a mistake is reported at an element as the source has
    // it.
    checkReferences(svg);
    for (const Element& emoji : svg.select(".//emoji"))
        embedEmoji(emoji);
    // Raw output adds no indentation, which could otherwise show as spaces inside text.
    text = svg.toXml(pugi::format_raw);
}

Image Drawing::render() const {
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure));
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A missing handle skips the rendering, so failure is filled by one call at most, and
    // whichever call failed has set the message used below.
    if (!handle || !rsvg_handle_render_document(handle.get(), image.painter().get(), &viewport, &failure))
        throw SourceError(place, Owned<GError, g_error_free>(failure)->message);
    return image;
}

} // namespace bake
