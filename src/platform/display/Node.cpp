/*
 * Holds a node's placement, look and mask, and records what must be drawn again when they change.
 * Changes of placement keep the node's own cached layer, changes of content drop it, and changes
 * of effects can keep the unfiltered part. The marks climb from holder to holder up to the root,
 * which lets a later walk find changed branches without visiting the rest. Global coordinates are
 * built by the same climb.
 */
#include "platform/display/Node.h"

#include "platform/base/Numbers.h"
#include "platform/display/HitTester.h"
#include "platform/display/Layer.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Path.h"

#include <cmath>

namespace platform {
namespace {

template <class Visitor>
void forEachDescendant(const Node& node, const Visitor& visit) {
    const Container* container = node.asContainer();
    for (std::size_t index = 0; container && index < container->childCount(); ++index) {
        const Ref<Node> child = container->childAt(index);
        visit(*child);
        forEachDescendant(*child, visit);
    }
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // The mask may outlive this node through other references, so its pointer back must not be
    // left dangling.
    if (stencil)
        stencil->masked = nullptr;
}

Stage* Node::stage() const {
    const Node* root = this;
    while (root->holder)
        root = root->holder;
    // The cast relies on `isStage` being set for stages only.
    return root->isStage ? static_cast<Stage*>(const_cast<Node*>(root)) : nullptr;
}

void Node::removeFromParent() {
    if (holder)
        holder->removeChild(*this);
}

void Node::place(double& property, double value) {
    // Infinite values are turned away along with NaN, which callers such as `scaleToWidth` depend
    // on.
    if (property == value || !std::isfinite(value))
        return;
    property = value;
    invalidate();
}

void Node::setX(double x) {
    place(offset.x, x);
}

void Node::setY(double y) {
    place(offset.y, y);
}

void Node::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScaleX(double factor) {
    place(scale.x, factor);
}

void Node::setScaleY(double factor) {
    place(scale.y, factor);
}

void Node::setScale(double factor) {
    setScaleX(factor);
    setScaleY(factor);
}

void Node::setRotation(double degrees) {
    place(angle, degrees);
}

void Node::setRotationX(double degrees) {
    place(tilt.x, degrees);
}

void Node::setRotationY(double degrees) {
    place(tilt.y, degrees);
}

void Node::setAlpha(double alpha) {
    place(opacity, std::clamp(alpha, 0.0, 1.0));
}

void Node::setVisible(bool visible) {
    if (std::exchange(shown, visible) != visible)
        invalidate();
}

bool Node::isShowing() const {
    // The climb ends at the root, which has to be a stage for the answer to be true.
    return shown && opacity > 0 && (holder ? holder->isShowing() : isStage);
}

void Node::scaleToWidth(double width) {
    // Content 50 wide that is to measure 200 gets a scale of 4. Empty content divides by zero, and
    // `place` ignores the result.
    setScaleX(width / localBounds().width);
}

void Node::scaleToHeight(double height) {
    setScaleY(height / localBounds().height);
}

bool Node::isTilted() const {
    // Full turns count as no tilt, so 360 degrees leaves the node flat.
    return tilt != Point{} && (std::fmod(tilt.x, 360) != 0 || std::fmod(tilt.y, 360) != 0);
}

Matrix Node::matrix() const {
    Matrix result = Matrix::scaling(scale.x, scale.y);
    // Without perspective a tilt only shortens the node: 60 degrees about the vertical axis halves
    // its width.
    if (isTilted())
        result = result.then(Matrix::scaling(std::cos(toRadians(tilt.y)), std::cos(toRadians(tilt.x))));
    if (angle != 0)
        result = result.then(Matrix::rotation(angle));
    result.tx = offset.x;
    result.ty = offset.y;
    return result;
}

Matrix Node::globalMatrix() const {
    return holder ? matrix().then(holder->globalMatrix()) : matrix();
}

Point Node::localToGlobal(Point point) const {
    return globalMatrix().map(point);
}

Point Node::globalToLocal(Point point) const {
    const auto inverse = globalMatrix().inverted();
    return inverse ? inverse->map(point) : Point{};
}

Point Node::pointerPosition() const {
    const Stage* root = stage();
    return globalToLocal(root ? root->pointer : Point{});
}

Rect Node::bounds() const {
    return matrix().mapBounds(localBounds());
}

Rect Node::globalBounds() const {
    return globalMatrix().mapBounds(localBounds());
}

bool Node::hitTest(Point stagePoint) const {
    // The inverse is checked first because `globalToLocal` answers with the origin when there is
    // none, which could pass for a hit.
    return globalMatrix().inverted() && HitTester::covers(*this, globalToLocal(stagePoint));
}

void Node::setMask(Ref<Node> mask) {
    if (mask == stencil || mask.get() == this)
        return;
    // A mask serves one node at a time, so its former user gives it up before this one takes it.
    if (mask && mask->masked)
        mask->masked->setMask(nullptr);
    if (stencil) {
        stencil->masked = nullptr;
        // The former mask becomes an ordinary node again and has to be drawn itself.
        stencil->invalidate();
    }
    stencil = std::move(mask);
    if (stencil) {
        stencil->masked = this;
        stencil->invalidate();
    }
    invalidateContent();
}

std::optional<Matrix> Node::maskMatrix() const {
    // A mask without a parent has only its own matrix, which leads to this node's parent, so this
    // node's matrix alone is undone. Otherwise both sides go by way of the global coordinates.
    const auto toLocal = stencil ? (stencil->holder ? globalMatrix() : matrix()).inverted() : std::nullopt;
    return toLocal ? std::optional(stencil->globalMatrix().then(*toLocal)) : std::nullopt;
}

Path Node::maskOutline() const {
    Path outline;
    // Without a usable inverse the outline stays empty, and a masked node then shows and catches
    // nothing.
    if (const auto placement = maskMatrix())
        stencil->addOutline(outline, *placement);
    return outline;
}

void Node::setColorTransform(const ColorTransform& transform) {
    if (std::exchange(coloring, transform) != transform)
        invalidateEffects();
}

void Node::setFilters(Filters filters) {
    if (effects == filters)
        return;
    effects = std::move(filters);
    invalidateEffects();
}

bool Node::hasEffects() const {
    return !effects.empty() || coloring != ColorTransform{};
}

void Node::paint(Canvas&, const Matrix&, double) const {}

bool Node::containsPoint(Point local) const {
    return localBounds().contains(local);
}

void Node::addOutline(Path& outline, const Matrix& matrix) const {
    outline.addPath(Path().addRect(localBounds()), matrix);
}

bool Node::isInteractive() const {
    return showsHand || std::ranges::any_of(std::array{&pointerDown, &pointerUp, &pointerMove, &click,
                                                       &pointerOver, &pointerOut},
                                            [](const auto* signal) { return signal->hasListeners(); });
}

void Node::invalidate() {
    changed = true;
    const auto redraw = [](Node& node) {
        node.changed = true;
        node.markChangeBelow();
    };
    // This node may be part of a mask through any ancestor, so whatever those mask has to be drawn
    // again too.
    for (Node* node = this; node; node = node->holder) {
        if (node->masked)
            redraw(*node->masked);
    }
    // A mask moves with its ancestors, and what it masks may stay behind.
    forEachDescendant(*this, [&](const Node& node) {
        // Masked nodes inside this one are redrawn along with it. The container cast is not null
        // here, as only containers have descendants.
        if (node.masked && !asContainer()->contains(*node.masked))
            redraw(*node.masked);
    });
    // Marking starts at the holder: the ancestors' layers show this node and are dropped, while
    // its own layer survives a mere move.
    if (holder)
        holder->markChangeBelow();
}

void Node::invalidateContent() {
    layer.reset();
    invalidate();
}

void Node::invalidateEffects() {
    // With no effects left and painting not worth keeping, the whole layer goes. Otherwise only
    // the filtered picture does, and the painted content can be used again.
    if (!hasEffects() && !keepsPainting())
        layer.reset();
    else if (layer)
        layer->effected.reset();
    invalidate();
}

void Node::markChangeBelow() {
    for (Node* node = this; node; node = node->holder) {
        node->changedBelow = true;
        node->layer.reset();
    }
}

} // namespace platform
