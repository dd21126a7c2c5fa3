#pragma once

#include "platform/base/Strings.h"

#include <cstdint>
#include <span>

namespace platform {

struct PixelSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// One picture file format. Both operations throw an `Error` with the reason.
struct Decoder {
    std::string_view signature;
    PixelSize (*measure)(std::string_view file);
    /// Fills `pixels`, transparent so far and as many as measured, with 0xAARRGGBB that is not premultiplied.
    void (*decode)(std::string_view file, std::span<std::uint32_t> pixels);
};

extern const Decoder pngDecoder;
extern const Decoder jpegDecoder;
extern const Decoder gifDecoder;

Bytes writePng(std::span<const std::uint32_t> pixels, PixelSize size);
Bytes writeJpeg(std::span<const std::uint32_t> pixels, PixelSize size, int quality);

} // namespace platform
