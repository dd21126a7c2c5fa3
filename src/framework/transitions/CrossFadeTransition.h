#pragma once

#include "framework/transitions/core/TimedTransition.h"

namespace framework {

/// The old screen fades out over the new one.
class CrossFadeTransition : public TimedTransition {
public:
    explicit CrossFadeTransition(std::string name = "Cross-Fade") : TimedTransition(std::move(name)) {}

protected:
    void build() override { addLayer(); }

    void draw(double t) override {
        layerPixels().copyPixels(newScreen(), newScreen().rect(), {});
        blendIntoLayer(oldScreen(), 1 - cubicInterpolate(t));
    }
};

} // namespace framework
