/*
 * Turns PNG files into 32-bit pixels and back through libpng's simplified interface, where one
 * structure carries size, format and error text from step to step and frees itself at the end.
 */
#include "platform/base/Error.h"
#include "platform/graphics/Codecs.h"

#include <png.h>

#include <bit>

namespace platform {
namespace {

// libpng names the channels by byte, so 0xAARRGGBB reads as B, G, R, A only with the lowest byte
// first.
static_assert(std::endian::native == std::endian::little, "pixels are taken to lie in memory as BGRA");

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }

    void check(int succeeded) const {
        if (!succeeded)
            throw Error(std::string("damaged PNG: ") + message);
    }

    void open(std::string_view file) {
        check(png_image_begin_read_from_memory(this, file.data(), file.size()));
        format = PNG_FORMAT_BGRA;
    }
};

PixelSize measure(std::string_view file) {
    PngImage image;
    image.open(file);
    return {image.width, image.height};
}

void decode(std::string_view file, std::span<std::uint32_t> pixels) {
    PngImage image;
    image.open(file);
    // Zero stands for rows without gaps, so the span must have room for width times height pixels.
    image.check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
}

} // namespace

const Decoder pngDecoder{"\x89PNG", measure, decode};

Bytes writePng(std::span<const std::uint32_t> pixels, PixelSize size) {
    PngImage image;
    image.width = size.width;
    image.height = size.height;
    image.format = PNG_FORMAT_BGRA;

    // An upper bound to allocate by; the write puts the true length in its place.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(length, '\0');
    image.check(png_image_write_to_memory(&image, file.data(), &length, 0, pixels.data(), 0, nullptr));
    file.resize(length);
    return file;
}

} // namespace platform
