/*
 * Turns window positions, gestures and keys into signals on the nodes of a stage. A position is
 * mapped to the stage, the node found there and its ancestors form a chain of weak references, and
 * the event travels along it. The chains under the pointer and at the last press are remembered,
 * so entering, leaving and clicking follow from comparing two chains. Keys and text are offered to
 * the focused text input.
 */
#include "platform/display/InputRouter.h"

#include "platform/display/HitTester.h"
#include "platform/display/TextInputClient.h"
#include "platform/display/Window.h"

namespace platform {
namespace {

using Chain = std::vector<Weak<Node>>;

bool holds(const Chain& chain, const Weak<Node>& node) {
    return std::ranges::find(chain, node.get(), &Weak<Node>::get) != chain.end();
}

template <class E>
void bubble(const Chain& chain, Signal<E&> Node::*signal, E event) {
    event.target = chain.empty() ? nullptr : chain.front().get();
    for (const Weak<Node>& node : chain) {
        // Checked anew at each step, since an earlier listener may have destroyed the node or
        // stopped the event.
        if (node && event.target && !event.isPropagationStopped())
            (*node.*signal).emit(event);
    }
}

Cursor cursorOver(const Chain& chain) {
    // The innermost node decides, so a text field inside a parent with a hand cursor still shows
    // the text cursor.
    for (const Weak<Node>& node : chain) {
        if (node && node->asTextInput() && node->asTextInput()->acceptsFocus())
            return Cursor::Text;
        if (node && node->handCursor())
            return Cursor::Hand;
    }
    return Cursor::Arrow;
}

} // namespace

InputRouter::InputRouter(Stage& stage, std::function<void()> onBack)
    : stage(stage), onBack(std::move(onBack)) {}

Point InputRouter::toStage(Point position) const {
    return stage.viewMatrix().inverted().value_or(Matrix{}).map(position);
}

Chain InputRouter::chainAt(Point stagePoint) const {
    // What overhangs into the bars is not drawn, and takes no input either.
    const bool onStage = stage.viewport().contains(stage.viewMatrix().map(stagePoint));
    Chain chain;
    // Outside the viewport the chain holds the stage alone, so it is never empty and its front can
    // be used.
    for (Node* node = onStage ? &HitTester::targetAt(stage, stagePoint) : &stage; node; node = node->parent())
        chain.emplace_back(node);
    return chain;
}

Chain InputRouter::track(Point position) {
    pointer = toStage(position);
    stage.setPointerPosition(pointer);
    hover(chainAt(pointer));
    // Built a second time because the listeners of the hover signals may have changed the tree.
    return chainAt(pointer);
}

void InputRouter::send(const Chain& chain, Signal<PointerEvent&> Node::*signal) const {
    PointerEvent event;
    event.position = pointer;
    bubble(chain, signal, event);
}

void InputRouter::hover(Chain chain) {
    // The new chain is stored before any signal goes out, so a hover update begun by a listener
    // compares against the current state.
    const Chain before = std::exchange(hovered, chain);
    for (const Weak<Node>& node : before) {
        if (!holds(chain, node))
            send({node}, &Node::pointerOut);
    }
    // Nodes are left from the inside out and entered from the outside in. Moving between two
    // buttons of one panel signals only the buttons, as the panel is in both chains.
    std::ranges::reverse(chain);
    for (const Weak<Node>& node : chain) {
        if (!holds(before, node))
            send({node}, &Node::pointerOver);
    }
    if (Window* window = stage.window())
        window->setCursor(cursorOver(hovered));
}

void InputRouter::pointerMoved(Point position) {
    const EventScope event;
    send(track(position), &Node::pointerMove);
}

void InputRouter::pointerPressed(Point position) {
    const EventScope event;
    pressed = track(position);
    stage.setFocus(pressed.front().get());
    // A copy is sent because a listener that cancels the click clears `pressed` during the loop.
    send(Chain(pressed), &Node::pointerDown);
}

void InputRouter::pointerReleased(Point position) {
    const EventScope event;
    Chain chain = track(position);
    send(chain, &Node::pointerUp);

    // Read only after `pointerUp`, so that its listeners can still cancel the click.
    const Chain atPress = std::exchange(pressed, {});
    // What remains are the nodes in both chains that are still on a stage. A press on one button
    // and a release on its neighbour thus click their common parent, not either button.
    std::erase_if(
        chain, [&](const Weak<Node>& node) { return !node || !node->isOnStage() || !holds(atPress, node); });
    send(chain, &Node::click);
}

void InputRouter::pointerLeft() {
    const EventScope event;
    // This also empties the remembered chain, so refreshing does nothing until the pointer comes
    // back.
    hover({});
}

void InputRouter::refreshHover() {
    const EventScope event;
    if (!hovered.empty())
        hover(chainAt(pointer));
}

void InputRouter::zoomed(Point position, double factor) {
    const EventScope event;
    GestureEvent gesture;
    gesture.position = toStage(position);
    gesture.scaleX = gesture.scaleY = factor;
    bubble(chainAt(gesture.position), &Node::zoomGesture, gesture);
}

void InputRouter::panned(Point position, Point offset) {
    const EventScope event;
    GestureEvent gesture;
    gesture.position = toStage(position);
    // Mapping both ends cancels the view's translation and keeps its scale: at a view scale of 2,
    // a pan of 10 pixels is 5 stage units.
    gesture.offset = toStage(position + offset) - gesture.position;
    bubble(chainAt(gesture.position), &Node::panGesture, gesture);
}

void InputRouter::keyPressed(KeyEvent event) {
    const EventScope scope;
    // A key that the focused input handles goes no further: the stage sends no `keyDown` and the
    // back action does not run.
    if (stage.focus() && stage.focus()->asTextInput()->handleKey(event))
        return;
    stage.keyDown.emit(event);
    if (event.keyCode == keys::back && !event.isDefaultPrevented() && onBack)
        onBack();
}

void InputRouter::keyReleased(KeyEvent event) {
    stage.keyUp.emit(event);
}

void InputRouter::textTyped(std::string_view text) {
    const EventScope event;
    if (stage.focus())
        stage.focus()->asTextInput()->insertText(text);
}

} // namespace platform
