#pragma once

#include "platform/display/Node.h"

#include <functional>

namespace platform {

enum class NodeProperty {
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    RotationX,
    RotationY,
    Alpha,
    Tint,
    Glow,
    ColorMatrix
};

/// The movement of one property of a node.
struct Track {
    /// Puts the property that far of the way from its starting value to its target.
    using Mover = std::function<void(Node&, double ratio)>;

    /// For the properties up to `Alpha`.
    static Track number(NodeProperty property, double target);
    static Track tint(const ColorTransform& target);
    static Track glow(const GlowFilter& target);
    static Track colorMatrix(const ColorMatrixFilter& target);

    NodeProperty property;
    /// Takes the starting value.
    std::function<Mover(const Node&)> begin;
    /// Empty until the track has begun.
    Mover move;
};

} // namespace platform
