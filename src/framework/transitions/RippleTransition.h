#pragma once

#include "framework/transitions/CrossFadeTransition.h"
#include "platform/particles/WaterRipple.h"

namespace framework {

/// A slow cross-fade under water, stirred by rain at first and by the pointer throughout.
class RippleTransition : public CrossFadeTransition {
public:
    RippleTransition() : CrossFadeTransition("Ripple") {}

protected:
    double lengthMs() const override { return manager->transitionTime * 4000; }
    void build() override;
    void draw(double t) override;

private:
    std::optional<platform::WaterRipple> water;
};

} // namespace framework
