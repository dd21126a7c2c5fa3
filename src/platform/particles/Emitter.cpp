/*
 * Simulates a stream of particles and works out how each one looks at its present age. An update
 * moves the live particles, then adds those that the rate has earned, and last drops the dead.
 * Colours over life are prepared once, in the constructor, as a row of tinted pictures, so that
 * drawing a particle only has to pick one.
 */
#include "platform/particles/Emitter.h"

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/graphics/Pixels.h"

#include <cmath>

namespace platform {
namespace {

constexpr int colorSteps = 48;

double overLife(Span<double> values, const Particle& particle) {
    return mix(values.from, values.to, 1 - particle.energy);
}

std::vector<Ref<Picture>> coloredImages(const Picture& image, Span<Argb> colors) {
    std::vector<Ref<Picture>> images;
    for (int step = 0; step < colorSteps; ++step) {
        // Dividing by 47.0 makes the first picture exactly the birth colour and the last exactly
        // the death colour.
        const Rgb color = mixColors(colors.from, colors.to, step / (colorSteps - 1.0));
        const auto share = [&](Channel channel) { return channelOf(color, channel) / 255.0; };
        images.emplace_back(image.clone())
            ->applyColorTransform({{share(Channel::Red), share(Channel::Green), share(Channel::Blue)}});
    }
    return images;
}

} // namespace

// The centre is scaled and turned like the picture itself, then negated, so the drawn centre lands
// on the particle. Unrotated, a 20 by 10 picture at scale 2 gives (-20, -10).
Point ParticleLook::corner() const {
    return Matrix::rotation(rotation).map(image->rect().center() * -scale);
}

// The pictures are built from the member, which is declared before them and so is already filled;
// the parameter has been moved from by then.
Emitter::Emitter(EmitterSettings given, Point position)
    : settings(std::move(given)), position(position),
      images(settings.colorOverLife ? coloredImages(*settings.image, *settings.colorOverLife)
                                    : std::vector{settings.image}) {}

// At 10 particles per second with 0.5 owed, a step of 0.2 s brings the debt to 2.5. Two are born,
// moved by 0.15 s and 0.05 s, and 0.5 is carried over.
void Emitter::update(double seconds) {
    if (!started)
        return;
    for (Particle& particle : live)
        move(particle, seconds);

    // Each newcomer has lived its part of the step, so that long steps leave no rows of particles.
    for (owed += settings.particlesPerSecond * seconds; owed >= 1; --owed)
        move(live.emplace_back(bear()), (owed - 1) / settings.particlesPerSecond);
    // This comes after the births, so a newcomer that outlived its lifetime within the step goes
    // too. The others keep their order.
    std::erase_if(live, [this](const Particle& particle) { return isDead(particle); });
}

// The time is rounded to whole steps: 1.04 s runs 10 of them, and less than 0.05 s runs none.
// Before `start` it has no effect, as `update` returns at once.
void Emitter::runAhead(double seconds) {
    constexpr double step = 0.1;
    for (int count = toInt(roundHalfUp(seconds / step)); count > 0; --count)
        update(step);
}

Particle Emitter::bear() const {
    const auto draw = [](Span<double> range) { return randomBetween(range.from, range.to); };
    // An infinite lifetime makes the loss of energy in `move` zero, so such a particle stays at 1.
    return {position + settings.birthPosition(), settings.birthVelocity(), draw(settings.birthScale),
            settings.lifetime ? draw(*settings.lifetime) : infinity};
}

void Emitter::move(Particle& particle, double seconds) const {
    const Point drift{randomBetween(-settings.drift, settings.drift),
                      randomBetween(-settings.drift, settings.drift)};
    particle.energy -= seconds / particle.lifetime;
    particle.position = particle.position + particle.velocity * seconds;
    // Held at 0, since a drag of 5 over 0.25 s would otherwise give -0.25 and turn the particle
    // round.
    particle.velocity = particle.velocity * std::max(0.0, 1 - settings.drag * seconds) +
                        (settings.acceleration + drift) * seconds;
}

bool Emitter::isDead(const Particle& particle) const {
    // Written as a negation so that an energy that is not a number, as 0 / 0 gives, also counts as
    // dead.
    return !(particle.energy > 0) || (settings.safeArea && !settings.safeArea->contains(particle.position));
}

ParticleLook Emitter::lookOf(const Particle& particle) const {
    double alpha = overLife(settings.alphaOverLife, particle);
    // The tinted pictures carry only red, green and blue, so the opacity of the colours is applied
    // here.
    if (const auto& colors = settings.colorOverLife)
        alpha *= overLife(
            {channelOf(colors->from, Channel::Alpha) / 255.0, channelOf(colors->to, Channel::Alpha) / 255.0},
            particle);
    const double lastImage = static_cast<double>(images.size() - 1);
    // With 48 pictures, energy 0.5 gives 23.5, which rounds to picture 24.
    return {images[toUnsigned(roundHalfUp(overLife({0, lastImage}, particle)))],
            particle.birthScale * overLife(settings.scaleOverLife, particle),
            settings.turnsWithMotion ? toDegrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0,
            alpha};
}

Ref<Picture> softDot(int radiusX, int radiusY) {
    auto dot = make<Picture>(2 * radiusX, 2 * radiusY);
    for (int y = 0; y < dot->height(); ++y) {
        for (int x = 0; x < dot->width(); ++x) {
            // Measured from the pixel's centre in units of the radii, so the rim lies at 1 in both
            // directions, also for an ellipse.
            const double distance = Point{(x + 0.5) / radiusX - 1, (y + 0.5) / radiusY - 1}.length();
            dot->setPixel(x, y, Argb{toLevel(255 * (1 - distance))} << 24 | white);
        }
    }
    return dot;
}

} // namespace platform
