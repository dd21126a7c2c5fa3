#pragma once

#include "platform/graphics/Color.h"

#include <algorithm>

// Arithmetic on single pixels, for the platform's own loops.
namespace platform {

/// All four channels times `factor` / 255, two at a time.
constexpr std::uint32_t scalePixel(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t pair = 0x00FF00FF;
    const auto scalePair = [&](std::uint32_t channels) {
        const std::uint32_t product = (channels & pair) * factor + 0x00800080;
        return (product + (product >> 8 & pair)) >> 8 & pair;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

constexpr std::uint32_t premultiply(Argb color) {
    return scalePixel(opaque(color), color >> 24);
}

constexpr Argb unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return alpha ? pixel : transparent;
    const auto restore = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | restore(16) | restore(8) | restore(0);
}

/// The nearest level from 0 to 255; 0 for not-a-number.
constexpr std::uint8_t toLevel(double value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 255.0) + 0.5) : 0;
}

} // namespace platform
