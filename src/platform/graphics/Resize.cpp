#include "platform/graphics/Resize.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/PixmanImage.h"

#include <algorithm>

namespace platform {
namespace {

int wholePixels(double length) {
    return std::max(1, toInt(roundHalfUp(length)));
}

Ref<Picture> resample(const Picture& source, int width, int height) {
    auto result = make<Picture>(width, height);
    const PixmanImage image = readingImage(source);
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(source.size().width / width),
                                pixman_double_to_fixed(source.size().height / height));
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), nullptr, writingImage(*result).get(), 0, 0, 0, 0, 0,
                             0, width, height);
    return result;
}

Ref<Picture> stretched(const Picture& source, int width, int height) {
    const int stepWidth = std::max(width, (source.width() + 1) / 2);
    const int stepHeight = std::max(height, (source.height() + 1) / 2);
    const Ref<Picture> step = resample(source, stepWidth, stepHeight);
    return stepWidth == width && stepHeight == height ? step : stretched(*step, width, height);
}

Ref<Picture> scaled(const Picture& source, double factor) {
    return stretched(source, wholePixels(source.width() * factor), wholePixels(source.height() * factor));
}

Ref<Picture> centered(const Picture& source, int width, int height) {
    const int left = (source.width() - width) / 2;
    const int top = (source.height() - height) / 2;
    return source.cropped({double(left), double(top), double(width), double(height)});
}

} // namespace

Ref<Picture> resized(const Picture& source, Size target, ResizeStyle style) {
    const int width = wholePixels(target.width);
    const int height = wholePixels(target.height);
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
