#pragma once

#include "platform/display/Node.h"

namespace platform {

/// How tilted nodes look from where the viewer stands.
struct Perspective {
    /// Degrees across the stage's width.
    double fieldOfView = 55;
    /// The vanishing point, in stage coordinates.
    Point center;
};

/// A node that owns other nodes and shows them, the first at the bottom.
class Container : public Node {
public:
    Container();
    ~Container() override;

    /// Puts `child` on top, taking it from its parent if it has one, and hands it back. Throws when it is
    /// null, this container or one of its ancestors.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        addChildAt(child, childCount());
        return child;
    }

    /// Makes a `T` and puts it on top.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// An index past the end means the top.
    void addChildAt(Ref<Node> child, std::size_t index);
    /// Does nothing when `child` is not a child. It stays alive until the event in progress ends.
    void removeChild(Node& child);
    void removeChildren();
    /// Both do nothing when `child` is not a child.
    void setChildIndex(Node& child, std::size_t index);
    void bringToFront(Node& child) { setChildIndex(child, childCount()); }

    std::size_t childCount() const { return nodes.size(); }
    /// Null past the end.
    Ref<Node> childAt(std::size_t index) const;
    /// A copy, so that a loop over it may change the children.
    std::vector<Ref<Node>> children() const { return nodes; }
    std::optional<std::size_t> indexOf(const Node& child) const;
    /// The first child of that name, or null.
    Ref<Node> childByName(std::string_view childName) const;
    /// The same at any depth, searching each child before the next.
    Ref<Node> findByName(std::string_view descendantName) const;
    /// Whether `node` is this container or lies anywhere below it.
    bool contains(const Node& node) const;

    /// When false, the container is the target wherever one of its children would be.
    bool pointerChildren() const { return childrenTakePointer; }
    void setPointerChildren(bool enabled) { childrenTakePointer = enabled; }
    /// Lets all input through to what lies beneath.
    void ignorePointer();

    /// Without one, the parent's holds; the stage's looks at its own centre.
    const std::optional<Perspective>& perspective() const { return view; }
    void setPerspective(const Perspective& perspective);

    Rect localBounds() const override;
    Container* asContainer() final { return this; }
    const Container* asContainer() const final { return this; }

protected:
    /// A container shows its children and nothing else.
    void paint(Canvas&, const Matrix&, double) const final {}
    void addOutline(Path& outline, const Matrix& matrix) const override;
    bool isInteractive() const override { return true; }

private:
    friend class DamageTracker;
    friend class HitTester;
    friend class Renderer;

    void detach(Node& child);
    static void announce(Node& node);

    std::vector<Ref<Node>> nodes;
    std::optional<Perspective> view;
    bool childrenTakePointer = true;
    /// Where removed children were last drawn, in window pixels.
    Rect vacated;
};

} // namespace platform
