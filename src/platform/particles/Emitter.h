#pragma once

#include "platform/graphics/Picture.h"
#include "platform/particles/Zone.h"

namespace platform {

/// A range to draw from, or a value at birth and at death.
template <class T>
struct Span {
    T from;
    T to;
};

/// Times are in seconds and lengths in units of the node that shows the particles.
struct EmitterSettings {
    double particlesPerSecond = 0;
    /// Without one, particles do not age.
    std::optional<Span<double>> lifetime;
    /// From the emitter.
    Zone birthPosition = pointZone();
    Zone birthVelocity = pointZone();
    /// Drawn centred on each particle.
    Ref<Picture> image;
    Span<double> birthScale{1, 1};

    /// The share of its velocity that a particle loses per second.
    double drag = 0;
    Point acceleration;
    /// The most by which chance changes the velocity along each axis, per second.
    double drift = 0;
    Span<double> scaleOverLife{1, 1};
    Span<double> alphaOverLife{1, 1};
    /// Multiplies the image's colours and opacity.
    std::optional<Span<Argb>> colorOverLife;
    bool turnsWithMotion = false;
    /// A particle that leaves it dies.
    std::optional<Rect> safeArea;
};

struct Particle {
    Point position;
    Point velocity;
    double birthScale = 1;
    double lifetime = 0;
    /// 1 at birth, falling to 0 at the end of its lifetime.
    double energy = 1;
};

/// How to draw a particle now.
struct ParticleLook {
    Ref<Picture> image;
    double scale;
    /// Degrees.
    double rotation;
    double alpha;

    /// From the particle's position to the corner of its image.
    Point corner() const;
};

/// Gives birth to particles at a steady rate and moves them. A `ParticleView` drives and shows it.
class Emitter : public Object {
public:
    explicit Emitter(EmitterSettings settings, Point position = {});

    void start() { started = true; }
    /// Does nothing before `start`.
    void update(double seconds);
    /// Simulates that much time at once, in steps of a tenth of a second.
    void runAhead(double seconds);

    /// Oldest first.
    const std::vector<Particle>& particles() const { return live; }
    ParticleLook lookOf(const Particle& particle) const;

private:
    Particle bear() const;
    void move(Particle& particle, double seconds) const;
    bool isDead(const Particle& particle) const;

    EmitterSettings settings;
    Point position;
    /// The image in its colours from birth to death; just the image without `colorOverLife`.
    std::vector<Ref<Picture>> images;
    std::vector<Particle> live;
    /// The part of a particle that the rate has earned so far.
    double owed = 0;
    bool started = false;
};

/// A white ellipse that fades from opaque at its centre to transparent at its rim.
Ref<Picture> softDot(int radiusX, int radiusY);

} // namespace platform
