#pragma once

#include "framework/effects/ParticleEngine.h"
#include "framework/effects/ParticleStyle.h"
#include "platform/display/Container.h"

namespace games {

/// Sparks that rise from the edges of a hinted object. It takes no input.
class ParticleHint : public platform::Container {
public:
    ParticleHint();

    /// `area` is in the scene's coordinates.
    void sparkAround(const platform::Rect& area);

private:
    platform::Ref<framework::ParticleEngine> engine;
    framework::ParticleStyle revealStyle;
    framework::ParticleStyle foundAreaStyle;
    framework::ParticleStyle badClickStyle;
};

} // namespace games
