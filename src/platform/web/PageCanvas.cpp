/*
 * Connects the litehtml layout engine to the platform's text and canvas. During layout litehtml
 * asks for fonts, text widths and picture sizes; later it calls the draw methods with a handle to
 * a Target, which holds the canvas and the page's matrix. Clips are only collected in a stack as
 * litehtml sets and removes them, and drawClipped() applies them around every single drawing.
 * Measuring and drawing both go through layOut(), so that words take up the room that was reserved
 * for them.
 */
#include "platform/web/PageCanvas.h"

#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <cstring>
#include <unordered_map>

namespace platform {
namespace {

/// The app packages no italic faces, so upright ones lean by this much.
constexpr double italicSlant = 0.2;

// What a litehtml font handle points to. Slant and decoration are kept beside the format because
// draw_text() produces them itself.
struct Font {
    TextFormat format;
    bool slanted;
    unsigned decoration;
    /// Pages repeat their words, and shaping them is most of what a page costs.
    std::unordered_map<std::string, int> widths;
};

// The handle must come from create_font() and not yet have been given to delete_font(); a null
// handle has to be caught before.
Font& fontOf(litehtml::uint_ptr handle) {
    return *reinterpret_cast<Font*>(handle);
}

// No wrap width is set, so a word stays on one line unless its text breaks it. Only the first 1000
// bytes are laid out, which bounds the cost and holds for the measured width and the drawing
// alike.
TextLayout layOut(const std::string& word, const TextFormat& format) {
    constexpr std::size_t longestWord = 1000;
    const TextRun run{0, format};
    return {word.substr(0, longestWord), {&run, 1}, {}};
}

/// The first family of a CSS list that the app has.
std::string chooseFamily(std::string_view families) {
    const std::vector<std::string> known = fontFamilies();
    // Quotes go first, then each entry is compared in lower case, in the order of the list. If the
    // app has Arial but no Foo, the list "'Foo', ARIAL" gives "Arial", in the app's own spelling.
    for (const std::string& entry : split(replaceAll(replaceAll(families, "\"", ""), "'", ""), ",")) {
        if (const auto family = std::ranges::find(known, toLower(trim(entry)), toLower);
            family != known.end())
            return *family;
    }
    return "Arial";
}

Rect toRect(const litehtml::position& box) {
    return {double(box.x), double(box.y), double(box.width), double(box.height)};
}

SolidPaint toPaint(litehtml::web_color color) {
    // Packs the channels as 0xRRGGBB, so red 255, green 128 and blue 0 give 0xFF8000. Alpha goes
    // from 0..255 to 0..1.
    return {Rgb(color.red << 16 | color.green << 8 | color.blue), color.alpha / 255.0};
}

/// All four corners are rounded as the first is.
Path outlineOf(const Rect& box, const litehtml::border_radiuses& radii) {
    return Path().addRoundRect(box, radii.top_left_x);
}

/// Where the copies of a background start along one axis.
std::vector<double> tileStarts(double first, double length, bool repeats, double from, double to) {
    // Bounds the work for tiny tiles: at most 128 starts along an axis, however long the area is.
    constexpr std::size_t maxTiles = 128;
    if (!repeats)
        return {first};
    std::vector<double> starts;
    // Goes back or forward by whole tiles to the last start that is not after the area's
    // beginning. With first 50, length 40 and an area from 0 to 100, floor(-50 / 40) is -2, so the
    // starts are -30, 10, 50 and 90. The length must not be 0.
    for (double start = first + std::floor((from - first) / length) * length;
         start < to && starts.size() < maxTiles; start += length)
        starts.push_back(start);
    return starts;
}

void drawTiles(Canvas& canvas, const Matrix& matrix, const Picture& picture,
               const litehtml::background_paint& background) {
    using namespace litehtml;
    const Rect area = toRect(background.clip_box);
    const Size tile{double(background.image_size.width), double(background.image_size.height)};
    // An empty tile would make tileStarts() divide by zero.
    if (Rect::of(tile).empty())
        return;
    const bool both = background.repeat == background_repeat_repeat;
    // Stretches the picture to the size that the page's style gives it; the position is applied
    // after this, so it is not scaled along.
    const Matrix scaling = Matrix::scaling(tile.width / picture.width(), tile.height / picture.height());
    for (double y :
         tileStarts(background.position_y, tile.height,
                    both || background.repeat == background_repeat_repeat_y, area.y, area.bottom())) {
        for (double x :
             tileStarts(background.position_x, tile.width,
                        both || background.repeat == background_repeat_repeat_x, area.x, area.right()))
            canvas.drawPicture(picture, scaling.then(Matrix::translation({x, y})).then(matrix));
    }
}

// In litehtml's order of styles, none and hidden come first, so this leaves those that draw
// something.
bool shows(const litehtml::border& border) {
    return border.width > 0 && border.style > litehtml::border_style_hidden;
}

} // namespace

litehtml::uint_ptr PageCanvas::create_font(const char* families, int size, int weight,
                                           litehtml::font_style style, unsigned decoration,
                                           litehtml::font_metrics* metrics) {
    constexpr int boldWeight = 600;
    // Only two weights are told apart: 500 stays regular, 600 becomes bold.
    const TextFormat format{
        .font = chooseFamily(families), .size = double(size), .bold = weight >= boldWeight};
    // When text is only estimated, no sample is laid out, and the font size stands in for the
    // measures.
    if (metrics && estimatesText) {
        metrics->height = metrics->ascent = metrics->x_height = size;
    } else if (metrics) {
        const TextLayout sample = layOut("x", format);
        // The height is rounded up and the ascent as draw_text() rounds its baseline, so both
        // agree on whole pixels. The descent takes the rest: a height of 18.4 and a baseline of
        // 14.6 give 19, 15 and 4.
        metrics->height = toInt(std::ceil(sample.size().height));
        metrics->ascent = toInt(roundHalfUp(sample.baseline()));
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
    }
    // The caller owns the font from here on and gives it back through delete_font().
    return reinterpret_cast<litehtml::uint_ptr>(
        new Font{format, style == litehtml::fontStyleItalic, decoration});
}

void PageCanvas::delete_font(litehtml::uint_ptr font) {
    delete reinterpret_cast<Font*>(font);
}

int PageCanvas::text_width(const char* text, litehtml::uint_ptr font) {
    if (!font)
        return 0;
    const TextFormat& format = fontOf(font).format;
    // Counts half the font size for each byte: four bytes at size 16 make 32.
    if (estimatesText)
        return toInt(format.size / 2 * static_cast<double>(std::strlen(text)));
    // One lookup both finds and reserves the entry, and only a new one is laid out. The cache
    // belongs to the font, so the text alone is enough as a key.
    const auto [known, isNew] = fontOf(font).widths.try_emplace(text);
    if (isNew)
        known->second = toInt(roundHalfUp(layOut(text, format).size().width));
    return known->second;
}

void PageCanvas::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_uppercase)
        text = toUpper(text);
    else if (transform == litehtml::text_transform_lowercase)
        text = toLower(text);
    else if (transform == litehtml::text_transform_capitalize)
        text.replace(0, 1, toUpper(text.substr(0, 1)));
}

void PageCanvas::get_image_size(const char* source, const char* from, litehtml::size& size) {
    const Picture* picture = pictureAt(source, from);
    size.width = picture ? picture->width() : 0;
    size.height = picture ? picture->height() : 0;
}

void PageCanvas::get_media_features(litehtml::media_features& media) const {
    litehtml::position client;
    get_client_rect(client);
    media.type = litehtml::media_type_screen;
    // The page's client area counts as the whole device, so queries for width and device width get
    // the same answer.
    media.width = media.device_width = client.width;
    media.height = media.device_height = client.height;
    media.color = 8;
    media.resolution = 96;
}

void PageCanvas::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) {
    // Nothing is clipped yet, as no canvas is given here. The path is in page coordinates; the
    // target's matrix is applied when something is drawn.
    clips.push_back(outlineOf(toRect(box), radii));
}

void PageCanvas::del_clip() {
    if (!clips.empty())
        clips.pop_back();
}

// Recursion keeps each Canvas::Clip alive on the stack until the drawing is done. With two clips,
// the first call sets clips[0], the second sets clips[1] and the third draws; returning then ends
// the clips in reverse order. A null handle draws nothing.
void PageCanvas::drawClipped(litehtml::uint_ptr handle, const Drawing& drawing, std::size_t firstClip) const {
    if (!handle)
        return;
    const Target& target = *reinterpret_cast<Target*>(handle);
    if (firstClip == clips.size())
        return drawing(target.canvas, target.matrix);
    const Canvas::Clip clip(target.canvas, clips[firstClip], target.matrix);
    drawClipped(handle, drawing, firstClip + 1);
}

void PageCanvas::draw_text(litehtml::uint_ptr target, const char* text, litehtml::uint_ptr font,
                           litehtml::web_color color, const litehtml::position& box) {
    if (!target || !font || color.alpha == 0)
        return;
    TextFormat format = fontOf(font).format;
    format.color = toPaint(color).color;
    const TextLayout layout = layOut(text, format);
    drawClipped(target, [&](Canvas& canvas, const Matrix& matrix) {
        const Matrix placed = Matrix::translation(toRect(box).origin()).then(matrix);
        const double baseline = roundHalfUp(layout.baseline());
        const double slant = fontOf(font).slanted ? italicSlant : 0;
        // Shears around the baseline, so the text keeps its place on the line: with a baseline of
        // 15, the top moves 0.2 * 15 = 3 to the right, the baseline stays, and a point 5 below it
        // moves 1 to the left. Upright fonts have slant 0 and are not changed.
        layout.draw(canvas, Matrix{.c = -slant, .tx = slant * baseline}.then(placed));
        // The lines use the matrix without the slant and span the box that litehtml assigned, not
        // the measured text.
        const auto rule = [&](unsigned decoration, double y) {
            if (fontOf(font).decoration & decoration)
                canvas.fill(Path().addRect({0, y, double(box.width), 1}), toPaint(color), placed);
        };
        rule(litehtml::font_decoration_underline, baseline + 1);
        // A third of the font size above the baseline: 5 pixels at size 15.
        rule(litehtml::font_decoration_linethrough, baseline - roundHalfUp(format.size / 3));
    });
}

void PageCanvas::draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) {
    drawClipped(target, [&](Canvas& canvas, const Matrix& matrix) {
        canvas.fill(Path().addEllipse(toRect(marker.pos)), toPaint(marker.color), matrix);
    });
}

void PageCanvas::draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) {
    const Path outline = outlineOf(toRect(background.clip_box), background.border_radius);
    const Picture* picture =
        background.image.empty() ? nullptr : pictureAt(background.image.c_str(), background.baseurl.c_str());
    drawClipped(target, [&](Canvas& canvas, const Matrix& matrix) {
        // The colour comes first, so it shows through wherever the picture is transparent or not
        // repeated.
        canvas.fill(outline, toPaint(background.color), matrix);
        if (picture) {
            // Tiles may begin before the area and end after it, so the outline has to cut them,
            // rounded corners included.
            const Canvas::Clip clip(canvas, outline, matrix);
            drawTiles(canvas, matrix, *picture, background);
        }
    });
}

void PageCanvas::draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders,
                              const litehtml::position& position, bool) {
    const Rect box = toRect(position);
    // A stroke lies half on each side of its path, so the path is moved inwards by half the width
    // to keep the outer edge on the box. A border of 4 on a box 100 wide follows a path 96 wide,
    // with a radius smaller by 2.
    drawClipped(target, [&](Canvas& canvas, const Matrix& matrix) {
        // A rounded border takes the look of its top side all round.
        if (const double width = borders.top.width; borders.radius.top_left_x > 0 && shows(borders.top))
            return canvas.stroke(Path().addRoundRect(box.inflated(-width / 2, -width / 2),
                                                     borders.radius.top_left_x - width / 2),
                                 toPaint(borders.top.color), width, matrix);

        // Every side is a rectangle over the box's full length, so they overlap at the corners,
        // where left and right, being drawn last, lie on top.
        const auto side = [&](const litehtml::border& border, const Rect& area) {
            if (shows(border))
                canvas.fill(Path().addRect(area), toPaint(border.color), matrix);
        };
        side(borders.top, {box.x, box.y, box.width, double(borders.top.width)});
        side(borders.bottom,
             {box.x, box.bottom() - borders.bottom.width, box.width, double(borders.bottom.width)});
        side(borders.left, {box.x, box.y, double(borders.left.width), box.height});
        side(borders.right,
             {box.right() - borders.right.width, box.y, double(borders.right.width), box.height});
    });
}

} // namespace platform
