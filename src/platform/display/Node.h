#pragma once

#include "platform/display/InputEvents.h"
#include "platform/events/Object.h"
#include "platform/events/Signal.h"
#include "platform/graphics/Filter.h"

namespace platform {

class Canvas;
class Container;
class Path;
class Stage;
class TextInputClient;
struct Layer;

/// Something on the display tree. Make nodes with `make`; a parent owns its children, and everything else
/// should point at them with `Weak`. Any listener may remove any node, its own included.
///
/// Setting a property to the value that it has costs nothing, and one that is not a number is ignored.
class Node : public Object {
public:
    ~Node() override;

    const std::string& name() const { return label; }
    void setName(std::string name) { label = std::move(name); }

    Container* parent() const { return holder; }
    /// Null while the node is not on a stage.
    Stage* stage() const;
    bool isOnStage() const { return stage() != nullptr; }
    /// Does nothing without a parent.
    void removeFromParent();

    // A node is scaled, then turned about its origin, then moved.
    double x() const { return offset.x; }
    double y() const { return offset.y; }
    Point position() const { return offset; }
    double scaleX() const { return scale.x; }
    double scaleY() const { return scale.y; }
    /// Degrees, clockwise.
    double rotation() const { return angle; }
    void setX(double x);
    void setY(double y);
    void setPosition(Point position);
    void setScaleX(double factor);
    void setScaleY(double factor);
    void setScale(double factor);
    void setRotation(double degrees);

    /// Degrees about the node's own horizontal and vertical axes, seen in the perspective of the nearest
    /// ancestor that has one. Positive turns bring the upper edge, and the right edge, towards the viewer.
    /// Bounds and hit tests leave the perspective out.
    double rotationX() const { return tilt.x; }
    double rotationY() const { return tilt.y; }
    void setRotationX(double degrees);
    void setRotationY(double degrees);

    /// To the parent's coordinates.
    Matrix matrix() const;
    /// To the stage's coordinates; off the stage, to those above the topmost ancestor.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Where the pointer last was, in the node's coordinates.
    Point pointerPosition() const;

    /// Around the content, hidden children included and filters left out, in the node's own coordinates.
    virtual Rect localBounds() const = 0;
    /// The same in the parent's coordinates, which is also what `width` and `height` measure.
    Rect bounds() const;
    Rect globalBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scale the node so that, unturned, it measures that much.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    /// Whether the visible content covers a point of the stage. A picture counts as its whole rectangle.
    bool hitTest(Point stagePoint) const;

    /// A hidden node takes no input; a fully transparent one does.
    bool visible() const { return shown; }
    void setVisible(bool visible);
    /// Whether it is on a stage, and neither it nor an ancestor is hidden or fully transparent.
    bool isShowing() const;
    /// Kept between 0 and 1.
    double alpha() const { return opacity; }
    void setAlpha(double alpha);

    // The content is masked, then coloured, then filtered.
    Node* mask() const { return stencil.get(); }
    /// Only what `mask` covers shows and takes input; the mask itself is not drawn. A mask without a parent
    /// lies in the coordinates of this node's parent. Null removes it.
    void setMask(Ref<Node> mask);
    const ColorTransform& colorTransform() const { return coloring; }
    void setColorTransform(const ColorTransform& transform);
    const Filters& filters() const { return effects; }
    void setFilters(Filters filters);

    /// A node that is not enabled is never an event's target: what lies beneath it is, or else its parent.
    /// A bitmap or shape without pointer listeners of its own counts as part of its parent.
    bool pointerEnabled() const { return takesPointer; }
    void setPointerEnabled(bool enabled) { takesPointer = enabled; }
    /// Shows the hand cursor over the node and everything in it.
    bool handCursor() const { return showsHand; }
    void setHandCursor(bool shown) { showsHand = shown; }

    // These travel from the target up to the stage.
    Signal<PointerEvent&> pointerDown;
    Signal<PointerEvent&> pointerUp;
    Signal<PointerEvent&> pointerMove;
    /// A press and its release on the same node. Nodes that hold both places get it, too.
    Signal<PointerEvent&> click;
    Signal<GestureEvent&> zoomGesture;
    Signal<GestureEvent&> panGesture;

    // The pointer has entered or left the node and its children as a whole.
    Signal<PointerEvent&> pointerOver;
    Signal<PointerEvent&> pointerOut;

    // Both follow the change, parents before children.
    Signal<> addedToStage;
    Signal<> removedFromStage;

    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual TextInputClient* asTextInput() { return nullptr; }

protected:
    Node();

    /// Draws the node's own content. `matrix` leads from its coordinates to the canvas's pixels.
    virtual void paint(Canvas& canvas, const Matrix& matrix, double alpha) const;
    virtual bool containsPoint(Point local) const;
    /// Adds what the node covers as a mask.
    virtual void addOutline(Path& outline, const Matrix& matrix) const;
    /// Whether the node can be an event's target.
    virtual bool isInteractive() const;
    /// Whether painting is dear enough for the result to be kept until it changes.
    virtual bool keepsPainting() const { return false; }

    /// To be called whenever `paint` would give something else than before.
    void invalidateContent();

private:
    friend class Container;
    friend class DamageTracker;
    friend class HitTester;
    friend class Renderer;
    friend class Stage;

    void place(double& property, double value);
    void invalidate();
    void invalidateEffects();
    void markChangeBelow();
    bool isTilted() const;
    bool hasEffects() const;
    // The mask's placement and what it covers, in this node's coordinates.
    std::optional<Matrix> maskMatrix() const;
    Path maskOutline() const;

    std::string label;
    Container* holder = nullptr;
    Point offset;
    Point scale{1, 1};
    double angle = 0;
    Point tilt;
    double opacity = 1;
    ColorTransform coloring;
    Filters effects;
    Ref<Node> stencil;
    Node* masked = nullptr;
    bool shown = true;
    bool takesPointer = true;
    bool showsHand = false;
    bool isStage = false;
    /// Whether the last of the two stage signals was `addedToStage`.
    bool announcedOnStage = false;

    // What the window has to draw again.
    bool changed = true;
    bool changedBelow = false;
    /// In window pixels.
    Rect drawnBounds;
    mutable std::unique_ptr<Layer> layer;
};

} // namespace platform
