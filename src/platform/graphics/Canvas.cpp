/*
 * Draws pictures, paths and paints through a cairo context that writes straight into the caller's
 * pixels. Path operations go through `trace`, which sets the matrix and lays down the path;
 * pictures end in `paintPicture`, either directly or as an enlarged copy kept with the picture.
 * Perspective is beyond cairo's matrices, so `drawProjected` has pixman render a flat picture
 * first and then draws that one. The context is shared state: matrix, source and clip carry over
 * from one call to the next, so each operation sets what it needs before it draws.
 */
#include "platform/graphics/Canvas.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/PixmanImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Surface = NativeHandle<cairo_surface_t, cairo_surface_destroy>;
using Pattern = NativeHandle<cairo_pattern_t, cairo_pattern_destroy>;

/// Narrower than this a picture leaves no trace, and its inverse map would overflow.
constexpr double thinnest = 0.25;
/// Below this many pixels, enlarging a picture as it is drawn costs too little to keep a copy.
constexpr double smallestEnlargement = 256 * 256;

// The context holds its own reference to the surface, so the handle may go at the end of this
// function. The pixels are not copied and must outlive the context.
cairo_t* contextFor(void* pixels, cairo_format_t format, int width, int height, int bytesPerRow) {
    const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format,
                                                              width, height, bytesPerRow));
    return cairo_create(surface.get());
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

double unit(Rgb color, Channel channel) {
    return channelOf(color, channel) / 255.0;
}

Pattern patternOf(const SolidPaint& solid, double alpha) {
    return Pattern(cairo_pattern_create_rgba(unit(solid.color, Channel::Red),
                                             unit(solid.color, Channel::Green),
                                             unit(solid.color, Channel::Blue), solid.alpha * alpha));
}

Pattern patternOf(const LinearGradient& gradient, double alpha) {
    Pattern pattern(
        cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y));
    for (const GradientStop& stop : gradient.stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, unit(stop.color, Channel::Red),
                                          unit(stop.color, Channel::Green), unit(stop.color, Channel::Blue),
                                          stop.alpha * alpha);
    return pattern;
}

// Reached by a stroke with a picture, or a fill whose picture is null: both paint with a clear
// colour and leave no mark. `fill` draws an actual picture itself.
Pattern patternOf(const PicturePaint&, double) {
    return patternOf(SolidPaint{black, 0}, 0);
}

Pattern patternOf(const Paint& paint, double alpha) {
    return std::visit([&](const auto& each) { return patternOf(each, alpha); }, paint);
}

Pattern patternOf(const Picture& picture) {
    // Cairo asks for writable pixels even for a source, but a pattern that is only painted from is
    // only read. It refers to the picture's own pixels, so it must not outlive them.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels().data()));
    const Surface surface(cairo_image_surface_create_for_data(
        pixels, picture.isOpaque() ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, picture.width(),
        picture.height(), picture.width() * 4));
    return Pattern(cairo_pattern_create_for_surface(surface.get()));
}

cairo_filter_t filterFor(const Matrix& matrix, Smoothing smoothing) {
    if (smoothing == Smoothing::Off)
        return CAIRO_FILTER_NEAREST;
    // Below one half, the quick filter would skip source pixels.
    return matrix.largestScale() < 0.45 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

// The tolerance takes up rounding from multiplied matrices: 12.0000001 counts as whole.
bool isWhole(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

// Measures the drawn length of each side, also when turned: 100 pixels at a scale of 0.002 come to
// 0.2 and are too thin.
bool isThin(const Picture& picture, const Matrix& matrix) {
    return std::hypot(matrix.a, matrix.b) * picture.width() < thinnest ||
           std::hypot(matrix.c, matrix.d) * picture.height() < thinnest;
}

// Rounds the edges and not the size, so that rectangles which touch still touch. From 0.4 with a
// width of 10.2, the right edge at 10.6 becomes 11, which is also where a neighbour starting at
// 10.6 begins.
Rect snapped(const Rect& rect) {
    const Point corner{roundHalfUp(rect.x), roundHalfUp(rect.y)};
    return {corner.x, corner.y, roundHalfUp(rect.right()) - corner.x, roundHalfUp(rect.bottom()) - corner.y};
}

/// The inverse of `map` in pixman's fixed point.
std::optional<pixman_transform_t> fixedInverse(const Homography& map) {
    // Pixman goes from target pixels back to source pixels, hence the inverse. A map without one
    // yields nothing.
    pixman_f_transform forward;
    for (int row = 0; row < 3; ++row)
        std::ranges::copy(map.rows[row], forward.m[row]);
    pixman_f_transform inverse;
    if (!pixman_f_transform_invert(&inverse, &forward))
        return std::nullopt;

    // Any multiple is the same map; the largest that cannot overflow keeps the most digits.
    constexpr double headroom = 16000;
    // The largest reach of the three rows sets one common factor. Scaling each row by its own
    // would change the map, since the third row divides the other two.
    double largest = 0;
    for (const auto& row : inverse.m)
        largest = std::max(largest,
                           (std::abs(row[0]) + std::abs(row[1])) * Picture::maxSide / 4 + std::abs(row[2]));
    for (auto& row : inverse.m) {
        for (double& factor : row)
            factor *= headroom / largest;
    }
    pixman_transform_t fixed;
    return pixman_transform_from_pixman_f_transform(&fixed, &inverse) ? std::optional(fixed) : std::nullopt;
}

void project(const Picture& source, const Homography& map, Picture& target) {
    const auto inverse = fixedInverse(map);
    if (!inverse)
        return;
    const PixmanImage image = readingImage(source);
    pixman_image_set_transform(image.get(), &*inverse);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), nullptr, writingImage(target).get(), 0, 0, 0, 0, 0,
                             0, target.width(), target.height());
}

// A homography keeps straight lines straight, so four mapped corners give the exact outline. It is
// left open, as clipping closes it.
Path outlineOf(const Rect& rect, const Homography& map) {
    return Path()
        .moveTo(map.map(rect.origin()))
        .lineTo(map.map({rect.right(), rect.y}))
        .lineTo(map.map({rect.right(), rect.bottom()}))
        .lineTo(map.map({rect.x, rect.bottom()}));
}

} // namespace

// Narrows the clip already in force. With a degenerate matrix the path is empty, which clips
// everything away.
Canvas::Clip::Clip(Canvas& canvas, const Path& path, const Matrix& matrix) : canvas(canvas) {
    cairo_save(canvas.context);
    canvas.trace(path, matrix);
    cairo_clip(canvas.context);
}

// Restores matrix and source along with the clip. Saved states form a stack, so clips must end in
// the reverse order of their making.
Canvas::Clip::~Clip() {
    cairo_restore(canvas.context);
}

Canvas::Canvas(Picture& target)
    : context(contextFor(target.editPixels().data(), CAIRO_FORMAT_ARGB32, target.width(), target.height(),
                         target.width() * 4)) {}

Canvas::Canvas(void* pixels, int width, int height, int bytesPerRow)
    : context(contextFor(pixels, CAIRO_FORMAT_RGB24, width, height, bytesPerRow)) {}

Canvas::~Canvas() {
    cairo_destroy(context);
}

cairo_t* Canvas::native(const Matrix& matrix) {
    // Giving cairo a matrix without an inverse would put the context into an error state that
    // lasts, and all later drawing would be lost.
    if (!matrix.inverted())
        return nullptr;
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_set_matrix(context, &converted);
    return context;
}

Rect Canvas::clipBounds() {
    double left, top, right, bottom;
    // Cairo reports the extents in the coordinates of the current matrix, so the identity is set
    // to get pixels.
    cairo_clip_extents(native({}), &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

void Canvas::trace(const Path& path, const Matrix& matrix) {
    // The old path goes even when the matrix is degenerate, so that the caller's fill, stroke or
    // clip then finds an empty one. Otherwise the matrix stays set, which gradients and line
    // widths of the caller rely on.
    cairo_new_path(context);
    if (!native(matrix))
        return;
    for (const auto& [verb, to, control1, control2] : path.segments()) {
        if (verb == Path::Verb::Move)
            cairo_move_to(context, to.x, to.y);
        else if (verb == Path::Verb::Line)
            cairo_line_to(context, to.x, to.y);
        else if (verb == Path::Verb::Curve)
            cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
        else
            cairo_close_path(context);
    }
}

/// How far beyond its edges a picture enlarged by `scale` still tints pixels, as smoothing blends its edge.
int fringeOf(double scale) {
    // Blending reaches half a source pixel past the edge, which is `scale` / 2 target pixels: a
    // scale of 3 gives 2.
    return toInt(std::ceil(scale / 2));
}

/// The enlarged copy to draw in place of `picture`, unscaled and moved out by its fringe, or null where
/// scaling it on the fly is cheap, would look different or is not worth keeping. A copy is made on the
/// second request at one scale, so that a picture whose pixels or scale change every frame never gets one.
const Picture* Canvas::enlargedCopy(const Picture& picture, const Matrix& matrix, Smoothing smoothing) {
    const double scale = matrix.a;
    const double fringe = fringeOf(scale);
    const Size enlarged{std::ceil(picture.width() * scale) + 2 * fringe,
                        std::ceil(picture.height() * scale) + 2 * fringe};
    // The copy is laid down pixel on pixel, which only works for an even, upright enlargement at a
    // whole position. At scale 2 a picture of 100 by 100 comes to 202 by 202 with its fringe,
    // which is below the limit, while 200 by 200 comes to 402 by 402 and qualifies.
    if (smoothing == Smoothing::Off || matrix.b != 0 || matrix.c != 0 || matrix.d != scale || scale <= 1 ||
        enlarged.width * enlarged.height < smallestEnlargement || !isWhole(matrix.tx) ||
        !isWhole(matrix.ty) || std::max(enlarged.width, enlarged.height) > Picture::maxSide ||
        enlarged.width * enlarged.height > Picture::maxPixels)
        return nullptr;

    Picture::Enlargement& kept = picture.enlargement();
    if (kept.scale != scale) {
        kept = {scale, nullptr};
        return nullptr;
    }
    if (!kept.copy) {
        kept.copy = std::make_unique<Picture>(toInt(enlarged.width), toInt(enlarged.height));
        // Calls `paintPicture` and not `drawPicture`, which would come back here for the copy that
        // is being made.
        Canvas(*kept.copy).paintPicture(picture, {scale, 0, 0, scale, fringe, fringe}, 1, smoothing);
    }
    picture.pixels(); // still in use, so that its pixels and the copy are kept
    return kept.copy.get();
}

void Canvas::drawPicture(const Picture& picture, const Matrix& matrix, double alpha, Smoothing smoothing) {
    if (isThin(picture, matrix) || !matrix.inverted())
        return;
    if (const Picture* copy = enlargedCopy(picture, matrix, smoothing)) {
        // The picture's corner lies at (fringe, fringe) in the copy, so the copy starts that much
        // earlier: for scale 3 and `tx` 30, at 28. It is already smoothed and is not scaled again.
        const double fringe = fringeOf(matrix.a);
        return paintPicture(*copy, Matrix::translation({matrix.tx - fringe, matrix.ty - fringe}), alpha,
                            Smoothing::Off);
    }
    paintPicture(picture, matrix, alpha, smoothing);
}

// The matrix must have an inverse, or `native` returns null where cairo needs a context;
// `drawPicture` checks this.
void Canvas::paintPicture(const Picture& picture, const Matrix& matrix, double alpha, Smoothing smoothing) {
    const Pattern pattern = patternOf(picture);
    cairo_pattern_set_filter(pattern.get(), filterFor(matrix, smoothing));

    // An upright opaque picture gets hard edges, so that no seam shows beside a scaled background.
    std::optional<Clip> edges;
    // The rounded edges can lie slightly outside the picture. Padding repeats its border pixels
    // there, where clear ones would otherwise blend in.
    if (picture.isOpaque() && matrix.b == 0 && matrix.c == 0) {
        edges.emplace(*this, Path().addRect(snapped(matrix.mapBounds(picture.rect()))), Matrix{});
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    }
    // Must follow the clip, which leaves the identity set. Cairo ties the pattern to the matrix in
    // force at this moment.
    cairo_set_source(native(matrix), pattern.get());
    cairo_paint_with_alpha(context, alpha);
    // Makes the context let go of the pattern, which points at pixels that may be gone by the next
    // operation.
    cairo_set_source_rgb(context, 0, 0, 0);
}

void Canvas::drawProjected(const Picture& picture, const Homography& map, double alpha) {
    // One extra pixel on each side leaves room for the smoothed edge. Cutting to the clip keeps
    // the intermediate picture no larger than what can show.
    const Rect area = map.mapBounds(picture.rect().inflated(1, 1)).intersected(clipBounds()).roundedOut();
    if (area.empty())
        return;
    // Where the map is as good as affine over this picture, the ordinary way is enough.
    if (const auto affine = map.flattened(picture.rect()))
        return drawPicture(picture, *affine, alpha);

    // In perspective, pixman makes up stray pixels left of and above its source. A clear border moves those
    // away from the picture's edge, where a clip can cut them off.
    constexpr int border = 4;
    Picture bordered(picture.width() + 2 * border, picture.height() + 2 * border);
    bordered.copyPixels(picture, picture.rect(), {border, border});
    // Read in order: pixel (4, 4) of the bordered picture goes back to (0, 0), then through the
    // map, then to where it lies relative to the area's corner.
    const Homography toArea = Homography::of(Matrix::translation({-border, -border}))
                                  .then(map)
                                  .then(Homography::of(Matrix::translation(area.origin() * -1)));
    Picture projected(toInt(area.width), toInt(area.height));
    project(bordered, toArea, projected);

    // One pixel beyond the picture keeps its smoothed edge, while the stray pixels at the border's
    // far side fall outside. The outline is already in target pixels, hence the identity.
    const Clip clip(*this, outlineOf(picture.rect().inflated(1, 1), map), {});
    drawPicture(projected, Matrix::translation(area.origin()), alpha);
}

void Canvas::fill(const Path& path, const Paint& paint, const Matrix& matrix, double alpha) {
    // The picture's matrix leads into the path's coordinates, so it applies first and `matrix`
    // second.
    if (const auto* pictured = std::get_if<PicturePaint>(&paint); pictured && pictured->picture) {
        const Clip clip(*this, path, matrix);
        return drawPicture(*pictured->picture, pictured->matrix.then(matrix), alpha);
    }
    // Tracing comes first because it sets the matrix, in whose coordinates the gradient's points
    // are then taken.
    trace(path, matrix);
    cairo_set_source(context, patternOf(paint, alpha).get());
    cairo_fill(context);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width, const Matrix& matrix, double alpha) {
    // The matrix that tracing leaves set also applies to the pen: a width of 2 at scale 3 draws 6
    // pixels.
    trace(path, matrix);
    cairo_set_source(context, patternOf(paint, alpha).get());
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

} // namespace platform
