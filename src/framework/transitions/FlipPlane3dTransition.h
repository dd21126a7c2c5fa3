#pragma once

#include "framework/transitions/core/TimedTransition.h"

namespace framework {

/// The screen turns over about its horizontal centre line, and has the new one on its back.
class FlipPlane3dTransition : public TimedTransition {
public:
    FlipPlane3dTransition() : TimedTransition("3d View Flip (Vertical)") {}

protected:
    void build() override;
    void draw(double t) override;

private:
    platform::Weak<platform::Container> pivot;
};

} // namespace framework
