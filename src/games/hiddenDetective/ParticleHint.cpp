/*
 * Draws hint sparks with one particle engine the size of the scene. The constructor sets what
 * holds for the engine as a whole, and each call to sparkAround() adds an emitter with its own
 * area, speeds and lifetimes. The emitters share the engine and its limit on particles.
 */
#include "games/hiddenDetective/ParticleHint.h"

#include "framework/effects/ParticleEmitter.h"
#include "framework/effects/ParticleSettings.h"
#include "games/common/Scenes.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr const ParticleSettings& reveal = RevealHintParticleSettings;
constexpr int sparkCount = 150;
constexpr int sparksPerFrame = reveal.spawnRate / 3;

ParticleStyle styleOf(ParticleEngine& engine, const ParticleSettings& settings) {
    return {engine, settings.diameter, settings.minColor, settings.maxColor};
}

} // namespace

// The engine is declared before the styles and so exists when they are built from it.
ParticleHint::ParticleHint()
    : engine(make<ParticleEngine>(SCENE_WIDTH, SCENE_HEIGHT)), revealStyle(styleOf(*engine, reveal)),
      foundAreaStyle(styleOf(*engine, FoundAreaParticleSettings)),
      badClickStyle(styleOf(*engine, BadClickParticleSettings)) {
    // These settings belong to the engine, so they apply to the sparks of every emitter on it.
    engine->particlesUseBounds = reveal.useBounds;
    engine->particlesBlur = reveal.blur;
    engine->particlesFizzle = reveal.fizzle;
    engine->particlesGravityX = reveal.gravityX;
    engine->particlesGravityY = reveal.gravityY;
    engine->maxParticles = reveal.maxParticles;
    engine->registerFrameEvent(*this);
    addChild(engine->displayObject);
    ignorePointer();
}

void ParticleHint::sparkAround(const Rect& area) {
    const auto emitter = ParticleEmitter::addTo(*engine);
    emitter->setSpawnArea(reveal.spawnAreaType, area.x, area.y, area.width, area.height);
    emitter->spawnSpeedX = reveal.spawnSpeedX;
    emitter->spawnSpeedY = reveal.spawnSpeedY;
    emitter->spawnSpeedXRandom = reveal.spawnSpeedXRandom;
    emitter->spawnSpeedYRandom = reveal.spawnSpeedYRandom;
    emitter->minLife = reveal.minLife;
    emitter->maxLife = reveal.maxLife;
    // The count and rate are set here instead of being copied from the preset, unlike the values
    // above.
    emitter->numParticles = sparkCount;
    emitter->spawnRate = sparksPerFrame;
    emitter->particleStyle = revealStyle;
}

} // namespace games
