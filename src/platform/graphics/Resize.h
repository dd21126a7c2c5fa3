#pragma once

#include "platform/graphics/Picture.h"

namespace platform {

enum class ResizeStyle {
    /// Keeps the proportions; the result is as large as fits inside the target.
    FitInside,
    /// Like `FitInside`, centred on a transparent canvas of exactly the target's size.
    FitOnCanvas,
    /// Keeps the proportions, covers the target and cuts off the rest evenly.
    CoverAndCrop,
    Stretch,
};

/// A new picture, larger or smaller. It shrinks in steps of one half, so that fine detail stays smooth.
/// Enlarging keeps edges crisp, except with `Stretch`, which is quick enough for every frame.
Ref<Picture> resized(const Picture& source, Size target, ResizeStyle style = ResizeStyle::FitInside);

} // namespace platform
