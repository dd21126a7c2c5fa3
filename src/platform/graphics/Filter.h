#pragma once

#include "platform/graphics/Picture.h"

#include <variant>

// Lengths are in stage units: a filter grows with the window, but not with the scale of its node. A blur
// length is the width of the box that is averaged, and `quality` the number of times that it is.
namespace platform {

struct GlowFilter {
    Rgb color = white;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    Rgb color = black;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    double distance = 4;
    /// Degrees, clockwise from the right.
    double angle = 45;

    bool operator==(const DropShadowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// Changes of colour; 1 leaves each as it is.
struct ColorAdjustment {
    /// 0 is grey.
    double saturation = 1;
    /// Each step of 1 adds 100 on the scale of 0 to 255.
    double brightness = 1;
    /// A factor about middle grey.
    double contrast = 1;
};

struct ColorMatrixFilter {
    /// Rows for red, green, blue and alpha; columns for the same and an offset on the scale of 0 to 255.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static ColorMatrixFilter adjusting(const ColorAdjustment& adjustment);

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// Each pixel shows the one that lies (channel - 128) * scale / 256 away. Pixels that the map does not cover,
/// or whose source would lie outside the picture, stay as they are. A map whose pixels have changed takes
/// effect when the filters are set again.
struct DisplacementFilter {
    Ref<Picture> map;
    /// Where the map's corner lies, from the corner of the node's visible part (after its mask).
    Point mapOffset;
    Channel channelX = Channel::Red;
    Channel channelY = Channel::Green;
    double scaleX = 0;
    double scaleY = 0;

    /// Never equal, because the map's pixels may have changed.
    bool operator==(const DisplacementFilter&) const { return false; }
};

using Filter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, ColorMatrixFilter, DisplacementFilter>;
using Filters = std::vector<Filter>;

/// How many whole pixels the filters can add on each side, at `scale` pixels to the stage unit.
Size filterMargin(const Filters& filters, double scale);

/// Filters `picture` in place; what would spread beyond its edges is cut off.
void applyFilter(Picture& picture, const Filter& filter, double scale = 1);

} // namespace platform
