#pragma once

#include "framework/transitions/core/TimedTransition.h"

#include <cmath>

namespace framework {

/// The old screen goes dark, and the new one comes out of the dark.
class FadeToBlackTransition : public TimedTransition {
public:
    FadeToBlackTransition() : TimedTransition("Fade-thru-Black") {}

protected:
    void build() override { addLayer(platform::Smoothing::Off); }

    void draw(double t) override {
        const double progress = cubicInterpolate(t);
        layerPixels().fillRect(layerPixels().rect(), platform::opaque(platform::black));
        blendIntoLayer(progress < 0.5 ? oldScreen() : newScreen(), std::abs(2 * progress - 1));
    }
};

} // namespace framework
