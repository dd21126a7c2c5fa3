/*
 * Resamples pictures with pixman. A request becomes a target in whole pixels and, for the styles
 * that keep proportions, a scale factor. Growth by a factor takes a single pass with a sharp
 * filter, while shrinking and free stretching take one or more bilinear passes; the canvas and
 * crop styles finish by cutting out a centred rectangle. The source is left untouched, as each
 * pass fills a new picture.
 */
#include "platform/graphics/Resize.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/PixmanImage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

enum class Sampling { Quick, Crisp };

// At least 1, so that a very thin picture doesn't vanish: 0.3 becomes 1.
int wholePixels(double length) {
    return std::max(1, toInt(roundHalfUp(length)));
}

/// Keeps edges crisp where blending the four nearest pixels would blur them.
void useCrispFilter(pixman_image_t* image) {
    constexpr int phaseBits = 4;
    int count = 0;
    const std::unique_ptr<pixman_fixed_t, decltype(&std::free)> kernel(
        pixman_filter_create_separable_convolution(
            &count, pixman_fixed_1, pixman_fixed_1, PIXMAN_KERNEL_LANCZOS3, PIXMAN_KERNEL_LANCZOS3,
            PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE, phaseBits, phaseBits),
        &std::free);
    // Without a kernel, the bilinear filter that `resample` has already set stays in force.
    if (kernel)
        pixman_image_set_filter(image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, kernel.get(), count);
}

/// That filter overshoots at an edge, and no premultiplied channel may exceed its alpha.
void limitToAlpha(Picture& picture) {
    for (std::uint32_t& pixel : picture.editPixels()) {
        const std::uint32_t alpha = pixel >> 24;
        // With alpha 0x80, a red of 0x90 is cut to 0x80, and lower values pass.
        const auto limited = [&](int shift) { return std::min(pixel >> shift & 0xFF, alpha) << shift; };
        pixel = alpha << 24 | limited(16) | limited(8) | limited(0);
    }
}

Ref<Picture> resample(const Picture& source, int width, int height, Sampling sampling) {
    auto result = make<Picture>(width, height);
    const PixmanImage image = readingImage(source);
    pixman_transform_t transform;
    // The transform leads from result to source, hence source over result: 400 pixels drawn as 200
    // give a step of 2.
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(source.size().width / width),
                                pixman_double_to_fixed(source.size().height / height));
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    if (sampling == Sampling::Crisp)
        useCrispFilter(image.get());
    // Samples beyond the border repeat the edge pixel; transparent ones would fade the picture's
    // rim.
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), nullptr, writingImage(*result).get(), 0, 0, 0, 0, 0,
                             0, width, height);
    if (sampling == Sampling::Crisp)
        limitToAlpha(*result);
    return result;
}

Ref<Picture> stretched(const Picture& source, int width, int height) {
    // No pass goes below half, where blending four pixels would skip some of the source. From 100
    // x 10 to 20 x 40 it runs through 50 x 40 and 25 x 40, so a growing side arrives at once.
    const int stepWidth = std::max(width, (source.width() + 1) / 2);
    const int stepHeight = std::max(height, (source.height() + 1) / 2);
    const Ref<Picture> step = resample(source, stepWidth, stepHeight, Sampling::Quick);
    return stepWidth == width && stepHeight == height ? step : stretched(*step, width, height);
}

Ref<Picture> scaled(const Picture& source, double factor) {
    const int width = wholePixels(source.width() * factor);
    const int height = wholePixels(source.height() * factor);
    return factor > 1 ? resample(source, width, height, Sampling::Crisp) : stretched(source, width, height);
}

Ref<Picture> centered(const Picture& source, int width, int height) {
    // Negative where the canvas is larger than the picture: a height of 150 on 200 starts at -25.
    const int left = (source.width() - width) / 2;
    const int top = (source.height() - height) / 2;
    return source.cropped({double(left), double(top), double(width), double(height)});
}

} // namespace

Ref<Picture> resized(const Picture& source, Size target, ResizeStyle style) {
    const int width = wholePixels(target.width);
    const int height = wholePixels(target.height);
    // A 400 x 300 picture for 200 x 200 has the factors 0.5 and 0.667: `fit` gives 200 x 150,
    // `cover` 267 x 200.
    const auto [fit, cover] = std::minmax({width / source.size().width, height / source.size().height});
    switch (style) {
    case ResizeStyle::FitInside:
        return scaled(source, fit);
    case ResizeStyle::FitOnCanvas:
        return centered(*scaled(source, fit), width, height);
    case ResizeStyle::CoverAndCrop:
        return centered(*scaled(source, cover), width, height);
    case ResizeStyle::Stretch:
        break;
    }
    return stretched(source, width, height);
}

} // namespace platform
