/*
 * Draws a set of dots in blended colours, stores them in an engine and remembers their indices
 * there. `nextParticle` then picks an index, so particles share these pictures and none is drawn
 * for a single particle.
 */
#include "framework/effects/ParticleStyle.h"

#include "framework/effects/ParticleEngine.h"
#include "platform/base/Random.h"
#include "platform/display/Shape.h"
#include "platform/display/Snapshot.h"

namespace framework {

using namespace platform;

namespace {

// Variation 0 is exactly `from`, and the last is nine tenths of the way to `to`: from red to
// yellow, green ends at 255 * 9 / 10 = 229.
Rgb colorOfVariation(Rgb from, Rgb to, unsigned variation) {
    constexpr unsigned count = ParticleStyle::variations;
    Rgb color = 0;
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const unsigned sum =
            channelOf(from, channel) * (count - variation) + channelOf(to, channel) * variation;
        color |= sum / count << static_cast<int>(channel);
    }
    return color;
}

Ref<Picture> drawDot(double diameter, Rgb color) {
    if (diameter == 1)
        return make<Picture>(1, 1, opaque(color));
    const auto dot = make<Shape>();
    dot->fillCircle({diameter / 2, diameter / 2}, diameter / 2, color);
    return snapshot(*dot, {diameter, diameter});
}

} // namespace

ParticleStyle::ParticleStyle(ParticleEngine& engine, int diameter, Rgb minColor, Rgb maxColor) {
    for (unsigned variation = 0; variation < variations; ++variation) {
        const Rgb color = colorOfVariation(minColor, maxColor, variation);
        // The engine answers with its new count, so the index is one less.
        bitmapIndices[variation] = engine.addParticleBitmap(drawDot(diameter, color)) - 1;
    }
}

std::size_t ParticleStyle::nextParticle() const {
    return bitmapIndices[randomIndex(variations)];
}

} // namespace framework
