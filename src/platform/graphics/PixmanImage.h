#pragma once

#include "platform/base/NativeHandle.h"
#include "platform/graphics/Picture.h"

#include <pixman.h>

// Views of a picture's pixels for pixman. Only sources of this folder include this file.
namespace platform {

using PixmanImage = NativeHandle<pixman_image_t, pixman_image_unref>;

inline PixmanImage readingImage(const Picture& picture) {
    auto* pixels = const_cast<std::uint32_t*>(picture.pixels().data());
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, picture.width(), picture.height(), pixels,
                                                picture.width() * 4));
}

inline PixmanImage writingImage(Picture& picture) {
    picture.editPixels();
    return readingImage(picture);
}

} // namespace platform
