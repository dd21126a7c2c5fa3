/*
 * Moves particles without storing a speed: it is the difference between a particle's position and
 * its previous one. An `update` lets the emitters spawn, moves and ages the particles, drops the
 * spent ones and draws the rest. One index stands for the same particle in all four lists, so they
 * must be filled and shortened together.
 */
#include "framework/effects/ParticleEngine.h"

#include "framework/effects/ParticleEmitter.h"
#include "platform/base/Random.h"
#include "platform/events/Schedule.h"

namespace framework {

using namespace platform;

namespace {

constexpr double damping = 0.99;
constexpr double fizzle = 0.15;
constexpr double trailAlpha = 0.8;

// With a limit of 100, 130 becomes 70 and -20 becomes 20.
double mirroredInto(double value, double limit) {
    return std::abs(value > limit ? 2 * limit - value : value);
}

/// Rounds down, so that a trail fades away altogether.
void fade(Picture& canvas) {
    const std::span<std::uint32_t> pixels = canvas.editPixels();
    // Going by bytes lowers alpha and colour alike: 255 becomes 204, then 163.
    for (std::uint8_t& level : std::span(reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes()))
        level = static_cast<std::uint8_t>(level * trailAlpha);
}

} // namespace

ParticleEngine::ParticleEngine(int width, int height)
    : canvas(make<Picture>(width, height)), displayObject(make<Bitmap>(canvas)) {}

void ParticleEngine::addParticle(double x, double y, double speedX, double speedY, int life,
                                 std::size_t bitmapIndex) {
    positions.push_back({x, y});
    // The speed is put in as a step already made: at x 10 with a speed of 2, the previous x is 8
    // and the first move leads to 11.98.
    previousPositions.push_back({x - speedX, y - speedY});
    bitmapIndices.push_back(bitmapIndex);
    lives.push_back(life);
}

std::size_t ParticleEngine::addParticleBitmap(Ref<Picture> bitmap) {
    bitmaps.push_back(std::move(bitmap));
    return bitmaps.size();
}

void ParticleEngine::registerFrameEvent(Node& node) {
    everyFrame(node, [engine = Weak(this)] {
        if (engine)
            engine->update();
    });
}

void ParticleEngine::update() {
    for (const auto& emitter : emitters)
        emitter->update(*this);
    // Dead emitters go only after the loop, since erasing within it would invalidate its
    // iterators.
    std::erase_if(emitters, [](const auto& emitter) { return emitter->dead; });

    // New particles age in the frame that spawned them, so one with a life of 1 is removed before
    // it is drawn.
    for (std::size_t index = 0; index < numParticles(); ++index) {
        move(positions[index], previousPositions[index]);
        --lives[index];
    }
    removeSpentParticles();
    render();
}

void ParticleEngine::move(Point& position, Point& previous) const {
    previous = std::exchange(position, position + (position - previous) * damping);
    // The shake alters the previous position only, so it shows as a change of speed in the next
    // step.
    if (particlesFizzle)
        previous = previous + Point{randomBetween(-fizzle, fizzle), randomBetween(-fizzle, fizzle)};
    if (particlesUseBounds)
        position = {mirroredInto(position.x, canvas->width()), mirroredInto(position.y, canvas->height())};
}

void ParticleEngine::removeSpentParticles() {
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < numParticles(); ++index) {
        if (lives[index] > 0)
            kept.push_back(index);
    }
    // Indices are kept in rising order. If the second of five is spent and the maximum is 3,
    // entries 2, 3 and 4 move to 0, 1 and 2; none moves up, so no entry is overwritten before it
    // is read.
    const auto youngest = std::span(kept).last(std::min(kept.size(), maxParticles));
    const auto compact = [&](auto& list) {
        std::ranges::transform(youngest, list.begin(), [&](std::size_t index) { return list[index]; });
        list.resize(youngest.size());
    };
    compact(positions);
    compact(previousPositions);
    compact(bitmapIndices);
    compact(lives);
}

void ParticleEngine::render() {
    // Without blur, the canvas needs clearing only if the last render had particles.
    if (particlesBlur)
        fade(*canvas);
    else if (lastDrawn > 0)
        canvas->fillRect(canvas->rect(), transparent);

    for (std::size_t index = 0; index < numParticles(); ++index) {
        if (bitmapIndices[index] >= bitmaps.size())
            continue;
        const Picture& dot = *bitmaps[bitmapIndices[index]];
        canvas->copyPixels(dot, dot.rect(), positions[index], Picture::Blend::Over);
    }
    lastDrawn = numParticles();
}

} // namespace framework
