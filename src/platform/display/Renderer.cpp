/*
 * Draws a node tree on a canvas and works out which pixels that takes. drawChild sends a flat node
 * through drawInPlace and a tilted one through forEachPlane, which splits it into flat planes to
 * project. Nodes with effects or kept painting go through a layer cached on the node, which
 * layerOf reuses while its setting stays equal. extent and contentExtent follow the same branches
 * as the drawing, so the two sides must change together.
 */
#include "platform/display/Renderer.h"

#include "platform/base/Numbers.h"
#include "platform/display/Container.h"
#include "platform/display/Layer.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Space.h"
#include "platform/graphics/Canvas.h"

namespace platform {
namespace {

/// The most that a layer holds of a huge node: this area around its origin.
constexpr Rect largestLayer{-1024, -1024, 4096, 4096};
constexpr double largeLayerPixels = 400 * 400;

// The result is part of a layer's setting, so a node that only moves keeps its layer, while one
// that turns or scales gets a new one.
Matrix withoutTranslation(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
}

/// Layers land on whole pixels, where they stay sharp and cost one plain copy.
Point layerOffset(const Matrix& matrix) {
    return {roundHalfUp(matrix.tx), roundHalfUp(matrix.ty)};
}

std::unique_ptr<Picture> blankPicture(const Rect& area) {
    return std::make_unique<Picture>(toInt(area.width), toInt(area.height));
}

std::unique_ptr<Picture> copyOf(const Picture& picture) {
    auto copy = blankPicture(picture.rect());
    copy->copyPixels(picture, picture.rect(), {});
    return copy;
}

} // namespace

Renderer Renderer::limitedTo(const Rect& area) const {
    Renderer limited = *this;
    limited.limit = area;
    return limited;
}

void Renderer::drawChild(Canvas& canvas, const Node& node, const Matrix& parentMatrix,
                         double parentAlpha) const {
    if (!isDrawn(node) || (limit && !limit->intersects(node.drawnBounds)))
        return;
    if (!node.isTilted())
        return drawInPlace(canvas, node, node.matrix().then(parentMatrix), node.opacity * parentAlpha);

    // The layer's origin is put back before the projection. The alpha handed in already holds the
    // opacities from this node down to the plane, so only the parent's is left to multiply in.
    forEachPlane(node, parentMatrix,
                 [&](const Node& plane, const Matrix& matrix, const Homography& map, double alpha) {
                     if (const Layer* layer = layerOf(plane, matrix))
                         canvas.drawProjected(layer->picture(),
                                              Homography::of(Matrix::translation(layer->origin())).then(map),
                                              alpha * parentAlpha);
                 });
}

void Renderer::drawInPlace(Canvas& canvas, const Node& node, const Matrix& matrix, double alpha) const {
    if (!node.hasEffects() && !node.keepsPainting())
        return drawContent(canvas, node, matrix, alpha);
    if (const Layer* layer = layerOf(node, withoutTranslation(matrix)))
        canvas.drawPicture(layer->picture(), Matrix::translation(layer->origin() + layerOffset(matrix)),
                           alpha);
}

void Renderer::drawContent(Canvas& canvas, const Node& node, const Matrix& matrix, double alpha) const {
    std::optional<Canvas::Clip> clip;
    if (node.mask())
        clip.emplace(canvas, node.maskOutline(), matrix);

    if (const Container* container = node.asContainer()) {
        for (const Ref<Node>& child : container->nodes)
            drawChild(canvas, *child, matrix, alpha);
    } else {
        node.paint(canvas, matrix, alpha);
    }
}

const Layer* Renderer::layerOf(const Node& node, const Matrix& matrix) const {
    const Rect area = layerArea(node, matrix);
    if (area.empty())
        return nullptr;
    const Layer::Setting setting{matrix, filterScale, area, node.maskMatrix()};
    if (!node.layer || node.layer->setting != setting)
        node.layer = std::make_unique<Layer>(Layer{setting});

    Layer& layer = *node.layer;
    // A large layer gives its content away below, so a missing content alone does not call for a
    // repaint.
    if (!layer.content && !layer.effected) {
        layer.content = blankPicture(area);
        Canvas canvas(*layer.content);
        // A fresh renderer has no limit, because the cached picture must be whole and not just the
        // part being redrawn now. The node's opacity is left for when the layer is drawn.
        Renderer(filterScale)
            .drawContent(canvas, node, matrix.then(Matrix::translation(area.origin() * -1)), 1);
    }
    if (!layer.effected && node.hasEffects()) {
        // A layer of 300 by 300, or 90,000 pixels, keeps its unfiltered content, so effects can
        // run again without a repaint. One of 500 by 400, or 200,000, exceeds the limit of 160,000
        // and is filtered in place, which saves a second picture.
        layer.effected =
            area.width * area.height > largeLayerPixels ? std::move(layer.content) : copyOf(*layer.content);
        if (node.coloring != ColorTransform{})
            layer.effected->applyColorTransform(node.coloring);
        for (const Filter& filter : node.effects)
            applyFilter(*layer.effected, filter, filterScale);
    }
    return &layer;
}

Rect Renderer::extent(const Node& node, const Matrix& parentMatrix) const {
    if (!isDrawn(node))
        return {};
    if (node.isTilted()) {
        Rect all;
        forEachPlane(node, parentMatrix,
                     [&](const Node& plane, const Matrix& matrix, const Homography& map, double) {
                         if (const Rect area = layerArea(plane, matrix); !area.empty())
                             all = all.united(map.mapBounds(area.inflated(1, 1)));
                     });
        return all;
    }

    const Matrix matrix = node.matrix().then(parentMatrix);
    // This must match the choice in drawInPlace: a layer lands on whole pixels, so its area moves
    // by the same rounded offset.
    if (node.hasEffects() || node.keepsPainting())
        return layerArea(node, withoutTranslation(matrix)).translated(layerOffset(matrix));
    return contentExtent(node, matrix);
}

Rect Renderer::contentExtent(const Node& node, const Matrix& matrix) const {
    Rect all;
    if (const Container* container = node.asContainer()) {
        for (const Ref<Node>& child : container->nodes)
            all = all.united(extent(*child, matrix));
    } else {
        all = matrix.mapBounds(node.localBounds());
    }
    return node.mask() ? all.intersected(matrix.mapBounds(node.maskOutline().bounds())) : all;
}

Rect Renderer::layerArea(const Node& node, const Matrix& matrix) const {
    const Rect content = contentExtent(node, matrix).roundedOut();
    if (content.empty())
        return {};
    const Size margin = filterMargin(node.effects, filterScale);
    const Rect area = content.inflated(margin.width, margin.height);
    // An area 4000 wide that starts at 2000 fits and stays whole; one from 0 to 5000 is cut to 0
    // to 3072, the right edge of largestLayer.
    const bool fits = area.width <= largestLayer.width && area.height <= largestLayer.height;
    return fits ? area : area.intersected(largestLayer);
}

bool Renderer::holdsTilted(const Node& node) {
    const Container* container = node.asContainer();
    return container && std::ranges::any_of(container->nodes, [](const Ref<Node>& child) {
               return child->isTilted() || holdsTilted(*child);
           });
}

// Walks down from the root, combining placements in space, until a subtree can be drawn as one
// flat picture. At a parent scale of 2 the layer is painted twice as large to stay sharp, and
// fromLayer halves it before parentMatrix doubles it again.
void Renderer::forEachPlane(const Node& root, const Matrix& parentMatrix, const PlaneVisitor& visit) {
    const double resolution = parentMatrix.largestScale();
    const Homography fromLayer = Homography::of(Matrix::scaling(1 / resolution, 1 / resolution));

    const auto descend = [&](const auto& self, const Node& node, const Space& above, double alpha) -> void {
        if (!isDrawn(node))
            return;
        const Space space = Space::of(node).then(above);
        // Effects and masks need one flat picture, so such a node ends the descent even above
        // tilted children; those are projected while its layer is painted.
        if (node.hasEffects() || node.mask() || !holdsTilted(node)) {
            const Homography map =
                fromLayer.then(space.projectedOnto(root.parent())).then(Homography::of(parentMatrix));
            return visit(node, Matrix::scaling(resolution, resolution), map, alpha * node.opacity);
        }
        for (const Ref<Node>& child : node.asContainer()->nodes)
            self(self, *child, space, alpha * node.opacity);
    };
    descend(descend, root, Space(), 1);
}

// Entering at drawInPlace rather than drawChild is what leaves out the node's placement, opacity
// and visibility.
void drawInto(Picture& target, const Node& node, const Matrix& matrix) {
    Canvas canvas(target);
    Renderer(1).drawInPlace(canvas, node, matrix, 1);
}

Ref<Picture> snapshot(const Node& node, Size size, Argb background) {
    auto picture = make<Picture>(toInt(size.width), toInt(size.height), background);
    drawInto(*picture, node);
    return picture;
}

} // namespace platform
