#pragma once

#include "platform/graphics/Color.h"

namespace framework {

class ParticleEngine;

/// Ten dots in colours from one towards another. They are kept by one engine, and serve no other.
class ParticleStyle {
public:
    static constexpr std::size_t variations = 10;

    ParticleStyle(ParticleEngine& engine, int diameter, platform::Rgb minColor, platform::Rgb maxColor);

    /// One of `bitmapIndices`, at random.
    std::size_t nextParticle() const;

    std::array<std::size_t, variations> bitmapIndices{};
};

} // namespace framework
