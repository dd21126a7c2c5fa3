#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Rgb = std::uint32_t;
/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

inline constexpr Rgb black = 0x000000;
inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Argb transparent = 0;

constexpr Argb opaque(Rgb color) {
    return 0xFF000000 | color;
}

/// Each value is the number of bits that the channel is shifted by in an `Argb`.
enum class Channel { Blue = 0, Green = 8, Red = 16, Alpha = 24 };

constexpr unsigned channelOf(Argb color, Channel channel) {
    return color >> static_cast<int>(channel) & 0xFF;
}

/// Red, green and blue, each as value * multiplier + offset, on a scale of 0 to 255.
struct ColorTransform {
    std::array<double, 3> multipliers{1, 1, 1};
    std::array<double, 3> offsets{0, 0, 0};

    /// Moves every colour `amount` (0 to 1) of the way to `color`.
    static ColorTransform tint(Rgb color, double amount = 1);

    bool operator==(const ColorTransform&) const = default;
};

ColorTransform mix(const ColorTransform& from, const ColorTransform& to, double ratio);
Rgb mixColors(Rgb from, Rgb to, double ratio);

} // namespace platform
