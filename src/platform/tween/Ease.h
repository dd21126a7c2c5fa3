#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    /// The fifth power.
    StrongIn,
    StrongOut,
    StrongInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    /// Draws back, or overshoots, a little.
    BackIn,
    BackOut,
    BackInOut,
    /// Like a ball that is dropped.
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// How far a movement has come at time `t`; 0 gives 0 and 1 gives 1.
double eased(Ease ease, double t);

/// From a name such as "linear" or "sineInOut".
std::optional<Ease> parseEase(std::string_view name);

} // namespace platform
