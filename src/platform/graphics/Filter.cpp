/*
 * Applies filters to a picture's premultiplied pixels in place and tells how much room they need
 * around it. `Margin` and `Filtering` are visitors over the same filter types and share `boxOf`
 * and `shiftOf`, so the room asked for matches what is drawn as long as both get the same scale. A
 * glow takes the path of a shadow without a shift. The picture is never resized here, so whatever
 * reaches past its edges is cut off.
 */
#include "platform/graphics/Filter.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/BoxBlur.h"
#include "platform/graphics/Pixels.h"

#include <cmath>

namespace platform {
namespace {

/// A glow is a shadow that lies right beneath.
DropShadowFilter asShadow(const GlowFilter& glow) {
    return {glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, 0, 0};
}

template <class Blurring>
BoxBlur boxOf(const Blurring& filter, double scale) {
    return BoxBlur::of(filter.blurX, filter.blurY, filter.quality, scale);
}

struct Shift {
    int x;
    int y;
};

// A distance of 4 at scale 2 and angle 0 shifts by (8, 0). The limit also bounds the margin that a
// shadow can ask for.
Shift shiftOf(const DropShadowFilter& shadow, double scale) {
    const auto pixels = [](double length) { return std::clamp(toInt(roundHalfUp(length)), -1000, 1000); };
    const Point offset = Matrix::rotation(shadow.angle).map({shadow.distance * scale, 0});
    return {pixels(offset.x), pixels(offset.y)};
}

struct Margin {
    double scale;

    // Each pass spreads the result of the one before by another radius: radius 2 in 3 passes
    // reaches 6 pixels.
    Point of(const BoxBlur& box) const {
        return Point{double(box.radiusX), double(box.radiusY)} * box.passes;
    }

    Point operator()(const GlowFilter& glow) const { return of(boxOf(glow, scale)); }
    Point operator()(const BlurFilter& blur) const { return of(boxOf(blur, scale)); }
    Point operator()(const ColorMatrixFilter&) const { return {}; }
    Point operator()(const DisplacementFilter&) const { return {}; }
    Point operator()(const DropShadowFilter& shadow) const {
        // The shift counts by its size alone, so the same room is added on both sides although the
        // shadow moves to one.
        const Shift shift = shiftOf(shadow, scale);
        return of(boxOf(shadow, scale)) + Point{double(std::abs(shift.x)), double(std::abs(shift.y))};
    }
};

class Filtering {
public:
    Filtering(Picture& picture, double scale)
        : pixels(picture.editPixels()), width(picture.width()), height(picture.height()), scale(scale) {}

    void operator()(const GlowFilter& glow) const { (*this)(asShadow(glow)); }

    void operator()(const DropShadowFilter& shadow) const {
        // Takes the picture's alpha before any pixel changes, moves it and blurs it as a single
        // channel.
        std::vector<std::uint8_t> coverage = shiftedCoverage(shiftOf(shadow, scale));
        boxOf(shadow, scale).apply(coverage, width, 1);

        // Works out the premultiplied shadow colour once per level instead of once per pixel. With
        // strength 1 and alpha 0.5, level 100 gets the colour at 50.
        std::array<std::uint32_t, 256> shades;
        for (int level = 0; level < 256; ++level)
            shades[level] =
                scalePixel(opaque(shadow.color), toLevel(toLevel(level * shadow.strength) * shadow.alpha));

        const std::uint8_t* level = coverage.data();
        // Puts the shadow beneath the picture: an opaque pixel hides it, a clear one shows it
        // whole, and one of alpha 200 lets 55 / 255 of it through. As the pixels are
        // premultiplied, the sum stays within each channel.
        for (std::uint32_t& pixel : pixels) {
            const std::uint32_t shade = shades[*level++];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0)
                pixel = shade;
            else if (alpha != 255)
                pixel += scalePixel(shade, 255 - alpha);
        }
    }

    // Averaging premultiplied bytes keeps the hidden colour of clear pixels from bleeding into the
    // result.
    void operator()(const BlurFilter& blur) const {
        boxOf(blur, scale)
            .apply({reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes()}, width, 4);
    }

    void operator()(const ColorMatrixFilter& filter) const {
        // Factors are whole numbers in steps of 1/1024, so 0.5 becomes 512. With the limit of
        // 1000, four products of at most 1000 * 1024 * 255 plus the constant stay below the range
        // of an `int`.
        constexpr int one = 1 << 10;
        static constexpr double largestFactor = 1000;
        std::array<int, 20> m;
        std::ranges::transform(filter.matrix, m.begin(), [](double factor) {
            return toInt(roundHalfUp(std::clamp(factor, -largestFactor, largestFactor) * one));
        });

        for (std::uint32_t& pixel : pixels) {
            // An empty pixel stays empty, even where the matrix would add a constant to its alpha.
            if (pixel == 0)
                continue;
            // The matrix applies to plain colours, so alpha is divided out before and multiplied
            // in again after the clamping.
            const Argb color = unpremultiply(pixel);
            const int r = color >> 16 & 0xFF, g = color >> 8 & 0xFF, b = color & 0xFF, a = color >> 24;
            const auto row = [&](int at) -> Argb {
                return std::clamp(
                    (m[at] * r + m[at + 1] * g + m[at + 2] * b + m[at + 3] * a + m[at + 4] + one / 2) / one,
                    0, 255);
            };
            pixel = premultiply(row(15) << 24 | row(0) << 16 | row(5) << 8 | row(10));
        }
    }

    void operator()(const DisplacementFilter& filter) const {
        if (!filter.map)
            return;
        // Pixels are fetched from places that may already have been overwritten, so they are read
        // from a copy.
        const std::vector<std::uint32_t> source(pixels.begin(), pixels.end());
        const auto map = filter.map->pixels();
        const auto columns = mapPlaces(width, filter.mapOffset.x, filter.map->width());
        const auto rows = mapPlaces(height, filter.mapOffset.y, filter.map->height());
        const auto stepsX = displacements(filter.scaleX);
        const auto stepsY = displacements(filter.scaleY);

        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width && rows[y] >= 0; ++x) {
                if (columns[x] < 0)
                    continue;
                // Undoing the premultiplication keeps a half clear map pixel from steering with
                // weaker levels.
                const Argb steering = unpremultiply(map[rows[y] * filter.map->width() + columns[x]]);
                const int fromX = x * subpixels + stepsX[channelOf(steering, filter.channelX)];
                const int fromY = y * subpixels + stepsY[channelOf(steering, filter.channelY)];
                // A pixel whose source lies outside the picture keeps its own value. The upper
                // limit is the last pixel exactly, so `sample` never needs one beyond it.
                if (fromX >= 0 && fromY >= 0 && fromX <= (width - 1) * subpixels &&
                    fromY <= (height - 1) * subpixels)
                    pixels[y * width + x] = sample(source, fromX, fromY);
            }
        }
    }

private:
    static constexpr int subpixels = 256;

    std::vector<std::uint8_t> shiftedCoverage(Shift shift) const {
        std::vector<std::uint8_t> coverage(pixels.size());
        // For a shift of 3, column 3 receives column 0; for -3, column 0 receives column 3. What
        // has no source stays 0, and a shift of the full width or more leaves everything 0.
        const int left = std::max(shift.x, 0);
        const int count = width - std::abs(shift.x);
        for (int y = std::max(shift.y, 0); count > 0 && y < height + std::min(shift.y, 0); ++y) {
            const std::uint32_t* from = &pixels[(y - shift.y) * width + left - shift.x];
            std::transform(from, from + count, &coverage[y * width + left],
                           [](std::uint32_t pixel) { return pixel >> 24; });
        }
        return coverage;
    }

    /// For each pixel along one axis, the map's pixel over it, or -1.
    std::vector<int> mapPlaces(int length, double offset, int mapLength) const {
        std::vector<int> places(length);
        for (int index = 0; index < length; ++index) {
            // Looks up the pixel's centre: at scale 2 without an offset, pixel 3 lies at 1.75 and
            // uses map pixel 1. The sign is tested before the cast, which would turn -0.5 into 0.
            const double place = (index + 0.5) / scale - offset;
            places[index] = place >= 0 && place < mapLength ? static_cast<int>(place) : -1;
        }
        return places;
    }

    /// For each level of a map's channel, the displacement in subpixels.
    std::array<int, 256> displacements(double strength) const {
        // Level 128 means no movement. With strength 10 at scale 1, level 192 gives 640 subpixels,
        // which is 2.5 pixels. The limit keeps the products small enough for an `int`.
        const double step = std::clamp(strength * scale, -4096.0, 4096.0);
        std::array<int, 256> steps;
        for (int level = 0; level < 256; ++level)
            steps[level] = toInt((level - 128) * step);
        return steps;
    }

    std::uint32_t sample(const std::vector<std::uint32_t>& source, int x, int y) const {
        const auto between = [](std::uint32_t a, std::uint32_t b, std::uint32_t part) {
            // Blends two channels in one multiplication, each in its own 16 bits. The weights add
            // up to 256, so a channel reaches at most 255 * 256 = 65280 and never carries into the
            // other.
            constexpr std::uint32_t pair = 0x00FF00FF;
            const auto blend = [&](int shift) {
                return (a >> shift & pair) * (subpixels - part) + (b >> shift & pair) * part;
            };
            return (blend(0) >> 8 & pair) | (blend(8) & ~pair);
        };
        const int partX = x % subpixels;
        const int partY = y % subpixels;
        const std::uint32_t* upper = &source[y / subpixels * width + x / subpixels];
        // Without a fraction the same pixel serves twice, which keeps reads inside the picture at
        // its last row and column. Both coordinates must not be negative.
        const std::uint32_t* lower = partY ? upper + width : upper;
        const int next = partX ? 1 : 0;
        return between(between(upper[0], upper[next], partX), between(lower[0], lower[next], partX), partY);
    }

    std::span<std::uint32_t> pixels;
    int width;
    int height;
    double scale;
};

} // namespace

ColorMatrixFilter ColorMatrixFilter::adjusting(const ColorAdjustment& adjustment) {
    constexpr std::array luminance{0.2126, 0.7152, 0.0722};
    constexpr double middleGrey = 128;
    constexpr double brightnessStep = 100;

    ColorMatrixFilter filter;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            filter.matrix[row * 5 + column] =
                adjustment.contrast * mix(luminance[column], row == column ? 1 : 0, adjustment.saturation);
        filter.matrix[row * 5 + 4] =
            middleGrey * (1 - adjustment.contrast) + brightnessStep * (adjustment.brightness - 1);
    }
    return filter;
}

// The margins add up, since each filter spreads what the ones before it have already spread.
Size filterMargin(const Filters& filters, double scale) {
    Point margin;
    for (const Filter& filter : filters)
        margin = margin + std::visit(Margin{scale}, filter);
    return {margin.x, margin.y};
}

void applyFilter(Picture& picture, const Filter& filter, double scale) {
    std::visit(Filtering(picture, scale), filter);
}

} // namespace platform
