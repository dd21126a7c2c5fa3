#pragma once

#include "platform/graphics/Picture.h"

#include <variant>

namespace platform {

enum class Smoothing { On, Off };

struct SolidPaint {
    Rgb color = black;
    double alpha = 1;
};

struct GradientStop {
    /// From 0 to 1.
    double offset = 0;
    Rgb color = black;
    double alpha = 1;
};

struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

/// For fills only, and not repeated. Later changes of the picture's pixels need not show.
struct PicturePaint {
    Ref<Picture> picture;
    /// From the picture's pixels to the shape.
    Matrix matrix;
};

using Paint = std::variant<SolidPaint, LinearGradient, PicturePaint>;

} // namespace platform
