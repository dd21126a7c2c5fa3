#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// A box that reaches `radiusX` and `radiusY` pixels to each side, averaged `passes` times.
struct BoxBlur {
    int radiusX = 0;
    int radiusY = 0;
    int passes = 1;

    /// For a filter's blur lengths, at `scale` pixels to the unit.
    static BoxBlur of(double blurX, double blurY, int quality, double scale);

    /// Blurs rows of `width` pixels of `channels` bytes each; beyond the edges lie zeros.
    void apply(std::span<std::uint8_t> bytes, int width, int channels) const;
};

} // namespace platform
