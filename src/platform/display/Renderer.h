#pragma once

#include "platform/display/Node.h"

namespace platform {

class Space;
struct Homography;

/// Draws display trees, for the window and into pictures alike.
class Renderer {
public:
    /// `filterScale` is the number of pixels to a stage unit.
    explicit Renderer(double filterScale) : filterScale(filterScale) {}

    /// A renderer that skips what did not touch `area` of the window when damage was last taken.
    Renderer limitedTo(const Rect& area) const;

    /// Draws `node` with its mask and effects. `matrix` leads from its coordinates to the canvas's pixels.
    void drawInPlace(Canvas& canvas, const Node& node, const Matrix& matrix, double alpha) const;

    /// The pixels that drawing `node` as a child can touch; `parentMatrix` leads from its parent to them.
    Rect extent(const Node& node, const Matrix& parentMatrix) const;

    static bool isDrawn(const Node& node) { return node.shown && node.opacity > 0 && !node.masked; }

private:
    /// Takes a flat subtree, the map to render it with, the map from there to the canvas, and its opacity.
    using PlaneVisitor = std::function<void(const Node&, const Matrix&, const Homography&, double)>;

    void drawChild(Canvas& canvas, const Node& node, const Matrix& parentMatrix, double parentAlpha) const;
    void drawContent(Canvas& canvas, const Node& node, const Matrix& matrix, double alpha) const;
    Rect contentExtent(const Node& node, const Matrix& matrix) const;
    Rect layerArea(const Node& node, const Matrix& matrix) const;
    const Layer* layerOf(const Node& node, const Matrix& matrix) const;

    static bool holdsTilted(const Node& node);
    static void forEachPlane(const Node& root, const Matrix& parentMatrix, const PlaneVisitor& visit);

    double filterScale;
    std::optional<Rect> limit;
};

} // namespace platform
