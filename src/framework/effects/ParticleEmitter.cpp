/*
 * Releases a number of particles on each `update` and gives each a random place, speed, life and
 * dot. `update` counts down what is left and sets `dead`, after which it does nothing. `spawn`
 * reads the public fields afresh for each particle, so a changed field takes effect from the next
 * one.
 */
#include "framework/effects/ParticleEmitter.h"

#include "framework/effects/ParticleEngine.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

const ParticleStyle& defaultStyle(ParticleEngine& engine) {
    constexpr int diameter = 5;
    constexpr Rgb red = 0xFF0000;
    constexpr Rgb yellow = 0xFFFF00;
    auto& style = statics<std::optional<ParticleStyle>>();
    return style ? *style : style.emplace(engine, diameter, red, yellow);
}

// `width` is the whole spread: a mean of -1, a width of 2 and a draw of 0.75 give -0.5.
double spreadAround(double mean, double width) {
    return mean + (randomUnit() - 0.5) * width;
}

double nearerEdge(double offset, double length) {
    return offset < length / 2 ? 0 : length;
}

} // namespace

Ref<ParticleEmitter> ParticleEmitter::addTo(ParticleEngine& engine) {
    const auto emitter = make<ParticleEmitter>(engine);
    engine.addEmitter(emitter);
    return emitter;
}

ParticleEmitter::ParticleEmitter(ParticleEngine& engine) : particleStyle(defaultStyle(engine)) {}

void ParticleEmitter::setSpawnArea(SpawnAreaType type, double x, double y, double width, double height) {
    spawnAreaType = type;
    spawnAreaPosition = {x, y};
    spawnAreaWidth = width;
    // The marker is replaced here, so that the area functions can use the height as it is.
    spawnAreaHeight = height == sameAsWidth ? width : height;
}

void ParticleEmitter::update(ParticleEngine& engine) {
    if (dead)
        return;
    // With 25 particles left and a rate of 10, three frames spawn 10, 10 and 5, and the emitter is
    // dead at the end of the third.
    for (int spawned = 0; spawned < spawnRate; ++spawned) {
        spawn(engine);
        if (!infinite && --numParticles <= 0)
            break;
    }
    dead = !infinite && numParticles <= 0;
}

void ParticleEmitter::spawn(ParticleEngine& engine) const {
    const Point speed{spreadAround(spawnSpeedX, spawnSpeedXRandom),
                      spreadAround(spawnSpeedY, spawnSpeedYRandom)};
    const Point position = spawnAreaPosition + randomOffset();
    const int life = toInt(mix(minLife, maxLife, randomUnit()));
    engine.addParticle(position.x, position.y, speed.x, speed.y, life, particleStyle.nextParticle());
}

Point ParticleEmitter::randomOffset() const {
    switch (spawnAreaType) {
    case SpawnAreaType::RECTANGLE:
        return pointInRectangle();
    case SpawnAreaType::BORDER:
        return pointOnBorder();
    case SpawnAreaType::CIRCLE:
        return pointInEllipse();
    default:
        return {};
    }
}

Point ParticleEmitter::pointInRectangle() const {
    return {randomUnit() * spawnAreaWidth, randomUnit() * spawnAreaHeight};
}

// Half of the points go to the left and right edges and half to the top and bottom, whatever the
// edges' lengths, so the shorter pair is more densely covered.
Point ParticleEmitter::pointOnBorder() const {
    const Point inside = pointInRectangle();
    return randomUnit() < 0.5 ? Point{nearerEdge(inside.x, spawnAreaWidth), inside.y}
                              : Point{inside.x, nearerEdge(inside.y, spawnAreaHeight)};
}

Point ParticleEmitter::pointInEllipse() const {
    const double angle = randomUnit() * 2 * pi;
    // The random point serves as two separate radii. Neither exceeds its semi-axis, which keeps
    // the result within the ellipse.
    const Point radius = pointInRectangle();
    return {std::sin(angle) * radius.x, std::cos(angle) * radius.y};
}

} // namespace framework
