/*
 * Describes particle effects as compile-time constants, with values for the dots, the spawning and
 * the engine as a whole. A member that a constant leaves out takes its default, or zero where it
 * has none.
 */
#pragma once

#include "framework/effects/SpawnAreaType.h"
#include "platform/base/XmlElement.h"
#include "platform/graphics/Color.h"

namespace framework {

/// How one effect's particles look and start.
struct ParticleSettings {
    int diameter;
    platform::Rgb minColor;
    platform::Rgb maxColor;
    SpawnAreaType spawnAreaType;
    int spawnSpeedX = 0;
    int spawnSpeedY = 0;
    int spawnSpeedXRandom = 0;
    int spawnSpeedYRandom = 0;
    int spawnRate;
    int spawnCount = 0;
    int minLife;
    int maxLife;

    // For the engine as a whole.
    double gravityX = 0;
    double gravityY = 0;
    bool blur = false;
    bool useBounds = false;
    bool fizzle = false;
    int maxParticles = 0;

    /// No document changes the values.
    void loadFromXML(const platform::XmlElement&) const {}
};

// By the emitter's reckoning, a vertical speed of -1 with a spread of 2 runs from -2 to 0, so
// particles start upwards or nearly at rest.
inline constexpr ParticleSettings RevealHintParticleSettings{
    .diameter = 4,
    .minColor = 0x000000,
    .maxColor = 0xFFFFFF,
    .spawnAreaType = SpawnAreaType::BORDER,
    .spawnSpeedY = -1,
    .spawnSpeedYRandom = 2,
    .spawnRate = 20,
    .minLife = 40,
    .maxLife = 80,
    .gravityY = 0.1,
    .fizzle = true,
    .maxParticles = 100,
};

// Sideways speeds spread from -1 to 1 and vertical ones from 1.5 to 2.5, so particles start
// downwards.
inline constexpr ParticleSettings FoundAreaParticleSettings{
    .diameter = 2,
    .minColor = 0x766935,
    .maxColor = 0xFFFFFF,
    .spawnAreaType = SpawnAreaType::CIRCLE,
    .spawnSpeedY = 2,
    .spawnSpeedXRandom = 2,
    .spawnSpeedYRandom = 1,
    .spawnRate = 10,
    .spawnCount = 50,
    .minLife = 10,
    .maxLife = 50,
};

// The first colour is the brighter one here: the two are ends of a blend and need no order.
inline constexpr ParticleSettings BadClickParticleSettings{
    .diameter = 2,
    .minColor = 0xFF0000,
    .maxColor = 0xBB0000,
    .spawnAreaType = SpawnAreaType::POINT,
    .spawnSpeedXRandom = 10,
    .spawnSpeedYRandom = 10,
    .spawnRate = 20,
    .spawnCount = 50,
    .minLife = 10,
    .maxLife = 20,
};

} // namespace framework
