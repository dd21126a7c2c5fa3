#pragma once

#include "platform/tween/Tween.h"

namespace games {

/// A glow that goes dark and comes back while its node whitens, over and over. Times are in seconds.
struct GlowCycle {
    platform::GlowFilter bright;
    platform::GlowFilter dark;
    double darkening;
    /// Between the two changes.
    double rest;
    double brightening;

    double length() const { return darkening + rest + brightening; }

    /// Gives the node the bright glow now, and starts the cycle after `delay`. It ends with the node.
    platform::Tween start(platform::Node& node, double delay = 0) const;
};

} // namespace games
