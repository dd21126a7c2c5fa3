#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/particles/Emitter.h"

namespace platform {

/// Advances its emitters on every frame and shows their particles. It takes no input.
class ParticleView final : public Container {
public:
    /// Each particle is a node of its own, wherever it goes.
    ParticleView();
    /// All particles are drawn into one picture that covers `area`.
    explicit ParticleView(const Rect& area);

    /// Later emitters lie on top.
    void addEmitter(Ref<Emitter> emitter);

private:
    void advance();
    void placeSprites();
    void paintCanvas();

    std::vector<Ref<Emitter>> emitters;
    Ref<Bitmap> canvas;
    std::vector<Ref<Bitmap>> sprites;
    double lastMs;
};

} // namespace platform
