#pragma once

#include "platform/display/Bitmap.h"

namespace framework {

class ParticleEmitter;

/// Moves particles and draws them onto a canvas of its own, one step to a frame.
class ParticleEngine : public platform::Object {
public:
    ParticleEngine(int width, int height);

    void addEmitter(platform::Ref<ParticleEmitter> emitter) { emitters.push_back(std::move(emitter)); }
    /// `life` counts frames. A particle whose bitmap the engine lacks moves unseen.
    void addParticle(double x, double y, double speedX, double speedY, int life, std::size_t bitmapIndex);
    /// Gives the new number of bitmaps, which is this one's index plus one.
    std::size_t addParticleBitmap(platform::Ref<platform::Picture> bitmap);

    std::size_t numParticles() const { return positions.size(); }
    /// Oldest first.
    const std::vector<platform::Point>& particlePositions() const { return positions; }

    /// Updates on every frame for as long as both the engine and `node` live.
    void registerFrameEvent(platform::Node& node);
    /// Spawns, moves and renders.
    void update();
    void render();

    /// Fades the canvas instead of clearing it, which leaves trails.
    bool particlesBlur = false;
    // For the callers; the motion has no gravity.
    double particlesGravityX = 0;
    double particlesGravityY = 1;
    /// Mirrors positions beyond the canvas back into it.
    bool particlesUseBounds = false;
    bool particlesFizzle = false;
    /// Beyond it the oldest go.
    std::size_t maxParticles = 1000;

    const platform::Ref<platform::Picture> canvas;
    /// Shows the canvas; the engine's owner places it.
    const platform::Ref<platform::Bitmap> displayObject;
    std::vector<platform::Ref<ParticleEmitter>> emitters;

private:
    void move(platform::Point& position, platform::Point& previous) const;
    void removeSpentParticles();

    // One entry for each particle in each, oldest first.
    std::vector<platform::Point> positions;
    std::vector<platform::Point> previousPositions;
    std::vector<std::size_t> bitmapIndices;
    std::vector<int> lives;

    std::vector<platform::Ref<platform::Picture>> bitmaps;
    std::size_t lastDrawn = 0;
};

} // namespace framework
