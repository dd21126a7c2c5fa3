#pragma once

#include "framework/effects/ParticleStyle.h"
#include "framework/effects/SpawnAreaType.h"
#include "platform/base/Geometry.h"
#include "platform/events/Object.h"

namespace framework {

/// Spawns particles in an area. Speeds are in units to the frame, and lives in frames.
class ParticleEmitter : public platform::Object {
public:
    static constexpr double sameAsWidth = -1;

    /// Makes an emitter, which the engine keeps until it is dead.
    static platform::Ref<ParticleEmitter> addTo(ParticleEngine& engine);
    /// It starts with the module's default style, which is made on the engine of the first emitter.
    explicit ParticleEmitter(ParticleEngine& engine);

    void setSpawnArea(SpawnAreaType type, double x, double y, double width = 0, double height = sameAsWidth);
    /// Spawns one frame's particles.
    void update(ParticleEngine& engine);

    SpawnAreaType spawnAreaType = SpawnAreaType::POINT;
    platform::Point spawnAreaPosition;
    double spawnAreaWidth = 10;
    double spawnAreaHeight = 10;
    int spawnRate = 10;
    /// Still to be spawned, unless it is infinite.
    int numParticles = 40;
    bool infinite = false;
    bool dead = false;
    double spawnSpeedX = 0;
    double spawnSpeedY = 0;
    // The whole width of the spread around the speed.
    double spawnSpeedXRandom = 0;
    double spawnSpeedYRandom = 0;
    int minLife = 200;
    int maxLife = 300;
    ParticleStyle particleStyle;

private:
    void spawn(ParticleEngine& engine) const;
    /// From `spawnAreaPosition`.
    platform::Point randomOffset() const;
    platform::Point pointInRectangle() const;
    platform::Point pointOnBorder() const;
    platform::Point pointInEllipse() const;
};

} // namespace framework
