/*
 * Walks the changed branches of the tree and gathers, for each change, both the area drawn before
 * and the area to be drawn now. The walk also renews each visited node's recorded bounds and
 * clears its change marks, so the next collection starts from this state. Areas are clipped to the
 * window and merged as they arrive.
 */
#include "platform/display/DamageTracker.h"

#include "platform/display/Container.h"
#include "platform/graphics/Path.h"

namespace platform {
namespace {

/// Each area costs a walk of the tree; beyond this many, one large area is cheaper.
constexpr std::size_t maxAreas = 16;

double pixelsIn(const Rect& rect) {
    return rect.width * rect.height;
}

/// Smoothing spreads a picture's edge by half a source pixel, which magnification widens.
Rect withFringe(const Rect& rect, const Matrix& matrix) {
    const double fringe = std::max(1.0, matrix.largestScale() / 2);
    return rect.empty() ? Rect{} : rect.inflated(fringe, fringe).roundedOut();
}

} // namespace

std::vector<Rect> DamageTracker::collect(Node& root, const Matrix& view) {
    if (root.changed)
        add(window);
    visit(root, view, Above::Unchanged);
    return std::exchange(areas, {});
}

void DamageTracker::visit(Node& node, const Matrix& parentMatrix, Above above) {
    if (above == Above::Unchanged && !node.changed && !node.changedBelow)
        return;

    const Rect before = node.drawnBounds;
    const Matrix matrix = node.matrix().then(parentMatrix);
    Container* container = node.asContainer();
    // A plain container is no larger a change than its changed children. With effects or a tilt it
    // is drawn as one piece, so its whole extent counts.
    const bool byChildren = container && Renderer::isDrawn(node) && !node.hasEffects() && !node.isTilted();
    if (byChildren)
        node.drawnBounds = visitChildren(*container, matrix, node.changed ? Above::Changed : above);
    else
        node.drawnBounds = withFringe(renderer.extent(node, parentMatrix), matrix);

    // Below a changed ancestor nothing is added, as that ancestor reports its own old and new
    // bounds.
    if (above == Above::Unchanged && (node.changed || !byChildren)) {
        add(before);
        add(node.drawnBounds);
    }
    node.changed = node.changedBelow = false;
}

Rect DamageTracker::visitChildren(Container& container, const Matrix& matrix, Above above) {
    // Taken even when it is not reported, or it would turn up as damage in a later collection.
    const Rect vacated = std::exchange(container.vacated, {});
    if (above == Above::Unchanged)
        add(vacated);

    Rect all;
    for (const Ref<Node>& child : container.nodes) {
        visit(*child, matrix, above);
        all = all.united(child->drawnBounds);
    }
    return container.mask() ? all.intersected(matrix.mapBounds(container.maskOutline().bounds()).roundedOut())
                            : all;
}

void DamageTracker::add(Rect area) {
    area = area.intersected(window);
    if (area.empty())
        return;

    const auto waste = [&](const Rect& other) {
        // Two 10 by 10 squares with a gap of 10 between them waste 300 - 200 = 100 pixels; side by
        // side they waste none and are merged.
        return pixelsIn(area.united(other)) - pixelsIn(area) - pixelsIn(other);
    };
    const auto nearest = std::ranges::min_element(areas, {}, waste);
    if (nearest == areas.end() || (waste(*nearest) > 0 && areas.size() < maxAreas))
        return areas.push_back(area);

    const Rect merged = area.united(*nearest);
    areas.erase(nearest);
    // The larger area may now touch others, so it is added afresh. Each round removes one area,
    // which ends the recursion.
    add(merged);
}

} // namespace platform
