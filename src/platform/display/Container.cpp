/*
 * Keeps an ordered list of children and each child's pointer back to its holder in step. A child
 * enters or leaves the list first, and only then does the subtree hear whether it is on a stage,
 * so listeners find the tree already changed. Since they may change it again, loops that emit
 * signals run over copies of the list.
 */
#include "platform/display/Container.h"

#include "platform/base/Error.h"
#include "platform/display/Layer.h"

namespace platform {

Container::Container() = default;

Container::~Container() {
    for (const Ref<Node>& child : nodes)
        child->holder = nullptr;
}

void Container::addChildAt(Ref<Node> child, std::size_t index) {
    if (!child)
        throw Error("a container cannot take a null child");
    // The check climbs from this container through its holders. A cycle would leave those climbs,
    // and the walks down the tree, without an end.
    if (const Container* other = child->asContainer(); other && other->contains(*this))
        throw Error("a container cannot take itself or an ancestor as its child");
    // Within the same parent only the order changes, so no stage signals are sent.
    if (child->holder == this)
        return setChildIndex(*child, index);

    const EventScope event;
    child->removeFromParent();
    // A listener to that removal may have put the child somewhere else again.
    if (child->holder)
        child->holder->detach(*child);
    nodes.insert(nodes.begin() + std::min(index, nodes.size()), child);
    child->holder = this;
    child->invalidate();
    announce(*child);
}

void Container::removeChild(Node& child) {
    if (child.holder != this)
        return;
    const EventScope event;
    detach(child);
    announce(child);
}

void Container::removeChildren() {
    const EventScope event;
    for (const Ref<Node>& child : children())
        removeChild(*child);
}

void Container::detach(Node& child) {
    const auto place = nodes.begin() + *indexOf(child);
    // This has to come before the holder is cleared, because the change marks climb through it.
    child.invalidate();
    // The damage walk no longer reaches the child from here, so its old area passes to this
    // container. Emptying the child's record keeps a new parent from reporting that area again.
    vacated = vacated.united(std::exchange(child.drawnBounds, {}));
    child.holder = nullptr;
    // The event scope takes over the list's reference, so the caller's `Node&` is still good for
    // the announcement after the slot is erased.
    EventScope::keepAlive(std::move(*place));
    nodes.erase(place);
}

// Listeners may move nodes about, so each node is asked anew where it stands.
void Container::announce(Node& node) {
    const bool onStage = node.isOnStage();
    // Only a real difference is announced. If a listener has already caused a nested announcement
    // for this node, the outer one finds nothing left to tell.
    if (std::exchange(node.announcedOnStage, onStage) == onStage)
        return;
    if (!onStage)
        node.layer.reset();
    (onStage ? node.addedToStage : node.removedFromStage).emit();
    if (const Container* container = node.asContainer()) {
        for (const Ref<Node>& child : container->children())
            announce(*child);
    }
}

void Container::setChildIndex(Node& child, std::size_t index) {
    const auto from = indexOf(child);
    // The top index is one less than the count: with three children, bringing the last to the
    // front asks for 3, which becomes 2, and nothing moves.
    if (!from || *from == std::min(index, nodes.size() - 1))
        return;
    Ref<Node> moving = std::move(nodes[*from]);
    nodes.erase(nodes.begin() + *from);
    // The index counts in the list without the moved node: in a, b, c, moving a to 2 gives b, c,
    // a.
    nodes.insert(nodes.begin() + std::min(index, nodes.size()), std::move(moving));
    child.invalidate();
}

Ref<Node> Container::childAt(std::size_t index) const {
    return index < nodes.size() ? nodes[index] : nullptr;
}

std::optional<std::size_t> Container::indexOf(const Node& child) const {
    const auto place = std::ranges::find(nodes, &child, &Ref<Node>::get);
    return place == nodes.end() ? std::nullopt : std::optional<std::size_t>(place - nodes.begin());
}

Ref<Node> Container::childByName(std::string_view childName) const {
    const auto place =
        std::ranges::find_if(nodes, [&](const Ref<Node>& child) { return child->name() == childName; });
    return place == nodes.end() ? nullptr : *place;
}

Ref<Node> Container::findByName(std::string_view descendantName) const {
    for (const Ref<Node>& child : nodes) {
        if (child->name() == descendantName)
            return child;
        if (const Container* container = child->asContainer()) {
            if (Ref<Node> found = container->findByName(descendantName))
                return found;
        }
    }
    return nullptr;
}

bool Container::contains(const Node& node) const {
    return &node == this || (node.holder && contains(*node.holder));
}

void Container::ignorePointer() {
    setPointerEnabled(false);
    setPointerChildren(false);
}

void Container::setPerspective(const Perspective& perspective) {
    view = perspective;
    invalidateContent();
}

Rect Container::localBounds() const {
    Rect all;
    for (const Ref<Node>& child : nodes)
        all = all.united(child->bounds());
    return all;
}

void Container::addOutline(Path& outline, const Matrix& matrix) const {
    for (const Ref<Node>& child : nodes)
        child->addOutline(outline, child->matrix().then(matrix));
}

} // namespace platform
