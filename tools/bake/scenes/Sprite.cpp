/*
 * Makes the picture of one scene object. The artwork is scaled and turned on a roomy square
 * canvas, aged, lit if the object can be found, set over its shadow and outline, and cropped. The
 * box and the anchor are measured on the bare body, before shadows add pixels around it, and the
 * anchor is moved along when the canvas is cropped. Two alpha limits serve this: a high one to
 * measure the body, a low one to crop without cutting off its shadow.
 */
#include "bake/scenes/Sprite.h"

#include "bake/picture/Emoji.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

using Gradient = Owned<cairo_pattern_t, cairo_pattern_destroy>;

constexpr Colour ink{0.11, 0.05, 0.05};
/// Below 1, so that an object in a dark corner stays fair to find.
constexpr double lightStrength = 0.6;
/// How much of the font's bright colour gives way to the brown of old paper.
constexpr double ageing = 0.14;
constexpr double ghostOpacity = 0.6;
/// Room around the turned picture for its shadow, in pixels.
constexpr int margin = 12;
// About half of full alpha, so that soft edges do not count towards the measured shape.
constexpr unsigned solidAlpha = 128;

// The right and bottom edges lie one past the last pixel, so a single pixel has width and height
// 1.
struct Box {
    int left;
    int top;
    int right;
    int bottom;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int middle() const { return (left + right) / 2; }
};

/// The box around the pixels of at least `alpha`, among the rows from `top` up to `bottom`.
Box boundsOf(const Image& image, unsigned alpha, int top = 0, int bottom = sceneHeight) {
    // Starts inside out, so that the first pixel found sets every edge. If none is found the width
    // stays at or below zero, which is the test after the loop.
    Box box{image.width(), image.height(), 0, 0};
    const auto pixels = image.pixels();
    const int width = image.width();
    for (int y = top; y < std::min(bottom, image.height()); ++y) {
        for (int x = 0; x < width; ++x) {
            // The top byte is the alpha. The bottom edge needs no maximum, since rows are visited
            // downwards.
            if (pixels[y * width + x] >> 24 >= alpha)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    if (box.width() <= 0)
        throw std::runtime_error("the picture is empty");
    return box;
}

// The size applies to the solid part of the artwork, so empty space around a glyph does not make
// the object smaller.
Image sizedAndTurned(const SceneObject& object) {
    const Image artwork =
        object.drawing ? object.drawing->render() : renderEmoji(object.source.text("glyph"));
    const Box box = boundsOf(artwork, solidAlpha);
    const double scale = object.size / std::max(box.width(), box.height());
    // The diagonal of a square of the object's size fits the picture at every angle: size 100
    // gives 141 + 24 = 165 pixels.
    const int side = static_cast<int>(object.size * std::numbers::sqrt2) + 2 * margin;
    Image image(side, side);
    const Painter painter = image.painter();
    // Cairo applies these to the artwork last to first: its middle goes to the origin, then it is
    // scaled and mirrored, turned, and moved to the middle of the canvas. Mirroring before turning
    // keeps the turn clockwise for flipped objects too.
    cairo_translate(painter.get(), side / 2.0, side / 2.0);
    cairo_rotate(painter.get(), object.turn * std::numbers::pi / 180);
    cairo_scale(painter.get(), object.flipped ? -scale : scale, scale);
    cairo_set_source_surface(painter.get(), artwork.surface(), -box.middle(), -(box.top + box.bottom) / 2.0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_BEST);
    cairo_paint(painter.get());
    return image;
}

/// Mellows the colours, and darkens the body towards its foot as the furniture around it is.
void weather(Image& body, const Box& box) {
    const Painter painter = body.painter();
    // This operator colours only what is already painted and leaves the alpha alone, so the box
    // measured earlier still holds.
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(painter.get(), 0.6, 0.46, 0.32, ageing);
    cairo_paint(painter.get());
    const Gradient shade(cairo_pattern_create_linear(box.left, box.top, box.middle(), box.bottom));
    cairo_pattern_add_color_stop_rgba(shade.get(), 0.4, ink[0], ink[1], ink[2], 0);
    cairo_pattern_add_color_stop_rgba(shade.get(), 1, ink[0], ink[1], ink[2], 0.24);
    cairo_set_source(painter.get(), shade.get());
    cairo_paint(painter.get());
}

/// Stamps the body's shape in ink around a ring: a tight ring is an outline, a wide faint one a shadow.
void stampRing(cairo_t* painter, const Image& body, Point offset, double radius, double opacity) {
    // Stamps overlap and add up: under the middle of the body, eight at 0.26 cover about 91%, and
    // eight at 0.055 about 36%.
    constexpr int stamps = 8;
    cairo_set_source_rgba(painter, ink[0], ink[1], ink[2], opacity);
    for (int stamp = 0; stamp < stamps; ++stamp) {
        const double angle = 2 * std::numbers::pi * stamp / stamps;
        cairo_mask_surface(painter, body.surface(), offset.x + radius * std::cos(angle),
                           offset.y + radius * std::sin(angle));
    }
}

void paintContactShadow(cairo_t* painter, const Box& base) {
    // A circle of radius 1, squashed below into a flat ellipse. A base 80 pixels wide gives radii
    // of 46 and 8. Beyond the last stop the gradient stays clear, so painting everywhere adds
    // nothing outside the ellipse.
    const Gradient pool(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    cairo_pattern_add_color_stop_rgba(pool.get(), 0.45, ink[0], ink[1], ink[2], 0.48);
    cairo_pattern_add_color_stop_rgba(pool.get(), 1, ink[0], ink[1], ink[2], 0);
    cairo_save(painter);
    cairo_translate(painter, base.middle(), base.bottom - 2);
    cairo_scale(painter, base.width() / 2.0 + 6, 3 + base.width() / 16.0);
    cairo_set_source(painter, pool.get());
    cairo_paint(painter);
    cairo_restore(painter);
}

// Paints from back to front: contact shadow, soft shadow, outline, body. The contact shadow is as
// wide as the lowest quarter of the body, not the whole of it, so a thing on a narrow foot gets a
// narrow shadow. The extra row leaves at least one to measure when the body is under four pixels
// high.
Image grounded(const Image& body, const Box& box, Pose pose) {
    Image image(body.width(), body.height());
    const Painter painter = image.painter();
    if (pose == Pose::Stands)
        paintContactShadow(painter.get(), boundsOf(body, solidAlpha, box.bottom - box.height() / 4 - 1));
    if (pose != Pose::Flies)
        stampRing(painter.get(), body, {1, pose == Pose::Stands ? 0 : 3}, 2, 0.055);
    stampRing(painter.get(), body, {0, 0}, 0.9, 0.26);
    body.paintOn(painter.get(), 0, 0);
    return image;
}

// A hanging object is held where its top three rows are solid, which may be well off the middle of
// its box.
Point anchorOf(const Image& body, const Box& box, Pose pose) {
    constexpr int tipHeight = 3;
    if (pose == Pose::Hangs)
        return {boundsOf(body, solidAlpha, box.top, box.top + tipHeight).middle(), box.top};
    return {box.middle(), pose == Pose::Stands ? box.bottom : (box.top + box.bottom) / 2};
}

} // namespace

Sprite::Sprite(const SceneObject& object, const Lighting& lighting) {
    Image body = blaming(object.source.place(), [&] { return sizedAndTurned(object); });
    const Box box = boundsOf(body, solidAlpha);
    anchor = anchorOf(body, box, object.pose);
    weather(body, box);
    if (object.isFindable()) {
        // The anchor still refers to the uncropped canvas here, as the body does, so the light
        // falls where the object will stand. Lighting after the crop would need the moved anchor.
        const Point corner = cornerAt(object.locations.front());
        lighting.shineOn(body, corner.x, corner.y, lightStrength);
    }

    const bool isGhost = object.type == "ghost";
    // A ghost gets neither outline nor shadow, only a lower opacity when it is copied below.
    const Image whole = isGhost ? std::move(body) : grounded(body, box, object.pose);
    constexpr unsigned faintestAlpha = 6;
    const Box kept = boundsOf(whole, faintestAlpha);
    image = Image(kept.width(), kept.height());
    whole.paintOn(image.painter().get(), -kept.left, -kept.top, isGhost ? ghostOpacity : 1);
    // Cropping moves the origin: an anchor at (80, 150) with 20 columns and 30 rows cut off
    // becomes (60, 120).
    anchor = {anchor.x - kept.left, anchor.y - kept.top};
}

} // namespace bake
