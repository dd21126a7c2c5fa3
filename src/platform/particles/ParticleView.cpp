/*
 * Measures the time since the last frame, advances the emitters by it and shows the result in one
 * of two ways. With a canvas, all particles are painted into its picture; without one, each gets a
 * sprite from a pool that grows and shrinks with their number. The constructor settles which, and
 * both ways take position, scale, rotation and alpha from `lookOf`.
 */
#include "platform/particles/ParticleView.h"

#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"
#include "platform/graphics/Canvas.h"

namespace platform {
namespace {

/// After a stall the effect goes on where it was.
constexpr double longestStepSeconds = 0.25;

} // namespace

ParticleView::ParticleView() : lastMs(nowMs()) {
    ignorePointer();
    everyFrame(*this, [this] { advance(); });
}

ParticleView::ParticleView(const Rect& area) : ParticleView() {
    canvas = add<Bitmap>(make<Picture>(toInt(area.width), toInt(area.height)));
    canvas->setPosition(area.origin());
}

void ParticleView::addEmitter(Ref<Emitter> emitter) {
    emitters.push_back(std::move(emitter));
    // Shown at once, so that particles from an emitter that was run ahead appear without waiting
    // for a frame.
    canvas ? paintCanvas() : placeSprites();
}

void ParticleView::advance() {
    // A stall of 2 s counts as 0.25 s. The clock is still set to now, so the rest is dropped and
    // not caught up later.
    const double seconds = std::min((nowMs() - lastMs) / 1000, longestStepSeconds);
    lastMs = nowMs();
    for (const Ref<Emitter>& emitter : emitters)
        emitter->update(seconds);
    canvas ? paintCanvas() : placeSprites();
}

void ParticleView::placeSprites() {
    std::size_t used = 0;
    for (const Ref<Emitter>& emitter : emitters) {
        for (const Particle& particle : emitter->particles()) {
            if (used == sprites.size())
                sprites.push_back(add<Bitmap>());
            const ParticleLook look = emitter->lookOf(particle);
            // Sprites go by index and do not belong to a particle: when one dies, those after it
            // shift down. That is why every property is set anew.
            Bitmap& sprite = *sprites[used++];
            sprite.setPicture(look.image);
            sprite.setPosition(particle.position + look.corner());
            sprite.setScale(look.scale);
            sprite.setRotation(look.rotation);
            sprite.setAlpha(look.alpha);
        }
    }
    for (; sprites.size() > used; sprites.pop_back())
        removeChild(*sprites.back());
    // Particles move all over the view, so tracking each one's damage would cost more than it saves.
    invalidateContent();
}

void ParticleView::paintCanvas() {
    Picture& picture = *canvas->picture();
    picture.fillRect(picture.rect(), transparent);
    Canvas painter(picture);
    for (const Ref<Emitter>& emitter : emitters) {
        for (const Particle& particle : emitter->particles()) {
            const ParticleLook look = emitter->lookOf(particle);
            // This order must match `corner`, which expects the picture to be scaled and then
            // turned about its own corner. Subtracting the canvas position turns view coordinates
            // into those of the picture.
            const Matrix placement =
                Matrix::scaling(look.scale, look.scale)
                    .then(Matrix::rotation(look.rotation))
                    .then(Matrix::translation(particle.position + look.corner() - canvas->position()));
            painter.drawPicture(*look.image, placement, look.alpha);
        }
    }
}

} // namespace platform
