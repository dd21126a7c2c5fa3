/*
 * Searches the tree from the top child down, carrying the point into each child's own coordinates
 * on the way. One walk only asks whether visible content covers the point; the other also settles
 * which node takes the event. Both respect masks and pass over hidden nodes and nodes that serve
 * as masks.
 */
#include "platform/display/HitTester.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Path.h"

namespace platform {

bool HitTester::covers(const Node& node, Point local) {
    if (!passesMask(node, local))
        return false;
    const Container* container = node.asContainer();
    if (!container)
        return node.containsPoint(local);
    return std::ranges::any_of(container->nodes, [&](const Ref<Node>& child) {
        const auto inChild = enter(*child, local);
        return inChild && covers(*child, *inChild);
    });
}

Node& HitTester::targetAt(Stage& stage, Point point) {
    Node* target = pick(stage, point).target;
    return target ? *target : stage;
}

HitTester::Hit HitTester::pick(Node& node, Point local) {
    Container* container = node.asContainer();
    // A container whose children take no pointer falls through to the test below and is treated as
    // a single node.
    if (container && container->pointerChildren())
        return passesMask(node, local) ? pickAmongChildren(*container, local) : Hit{};
    if (!node.pointerEnabled() || !covers(node, local))
        return {};
    return {&node, true};
}

HitTester::Hit HitTester::pickAmongChildren(Container& container, Point local) {
    Node* const self = container.pointerEnabled() ? &container : nullptr;
    bool covered = false;
    for (std::size_t index = container.nodes.size(); index-- > 0;) {
        Node& child = *container.nodes[index];
        const auto inChild = enter(child, local);
        const Hit hit = inChild ? pick(child, *inChild) : Hit{};
        if (hit.target && hit.target->isInteractive())
            return hit;
        // A covered child that is no target itself, such as a bitmap without listeners, gives the
        // event to this container at once. If the container is disabled, the search goes on to the
        // siblings beneath, and only the fact of being covered is passed up.
        if (hit.target && self)
            return {self, true};
        covered = covered || hit.covered;
    }
    return {covered ? self : nullptr, covered};
}

bool HitTester::passesMask(const Node& node, Point local) {
    return !node.mask() || node.maskOutline().contains(local);
}

std::optional<Point> HitTester::enter(const Node& child, Point inParent) {
    if (!child.visible() || child.masked)
        return std::nullopt;
    const auto inverse = child.matrix().inverted();
    // A node scaled to zero has no inverse, so no point can lie in it.
    return inverse ? std::optional(inverse->map(inParent)) : std::nullopt;
}

} // namespace platform
