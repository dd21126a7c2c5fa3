/*
 * Moves an arrow by key presses and remembers which item it is on. Items report themselves through
 * `track`, and the one that holds the cursor is kept as a weak reference in `buttonUnderCursor`;
 * moving the cursor does not itself look for an item. Enter therefore clicks the item that the
 * latest `track` calls settled on, at the cursor's current point.
 */
#include "framework/core/MouseEmulator.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/playerUnique/DataXML.h"
#include "platform/display/Shape.h"

namespace framework {

using namespace platform;

namespace {

constexpr double defaultStep = 25;

Ref<Shape> makeArrow() {
    constexpr Point corners[] = {{0, 30}, {7, 23}, {12, 35}, {18, 32}, {13, 21}, {22, 21}};
    constexpr double outlineWidth = 2;
    Path outline;
    // The tip is at the shape's origin, so placing the arrow at the cursor puts the tip on the
    // point that is clicked.
    outline.moveTo({});
    for (const Point corner : corners)
        outline.lineTo(corner);
    outline.close();

    auto arrow = make<Shape>();
    arrow->fill(outline, SolidPaint{white}).stroke(outline, SolidPaint{black}, outlineWidth);
    return arrow;
}

/// Takes back a step that has left the area, instead of stopping at its edge.
double stepWithin(double position, int direction, double step, double limit) {
    // At 790, with a step of 25 and a limit of 800, moving right gives 815 and comes back to 790.
    // A limit that is still not-a-number fails its comparison and holds nothing back.
    position += direction * step;
    if (position < 0)
        position += step;
    if (position > limit)
        position -= step;
    return position;
}

} // namespace

MouseEmulator::MouseEmulator() : arrow(addChild(makeArrow())) {
    setReference(*this);
    ignorePointer();
    ActionManager::registerAction(*this, "setCursorPosition", [this](double x, double y) { moveTo({x, y}); });
}

bool MouseEmulator::isConfigured() {
    return DataXML::getConfig("mouseEmulation").flag("enabled");
}

void MouseEmulator::keyDownHandler(const KeyEvent& keyPress) {
    const Value amount = GameState::get("mouseEmulatedMoveAmount");
    const double step = amount.isAbsent() ? defaultStep : amount.toNumber();
    const int key = keyPress.keyCode;
    const Variables& vars = GameState::vars();
    moveTo({stepWithin(cursor.x, (key == keys::right) - (key == keys::left), step, vars.nativeGameWidth),
            stepWithin(cursor.y, (key == keys::down) - (key == keys::up), step, vars.nativeGameHeight)});

    if (EmulatedMouseClickInterface* button = activeButton(); button && key == keys::enter)
        button->registerClick(cursor.x, cursor.y);
}

EmulatedMouseClickInterface* MouseEmulator::activeButton() const {
    // The result is null also for a tracked node that is not clickable, as `track` accepts any
    // node.
    return dynamic_cast<EmulatedMouseClickInterface*>(buttonUnderCursor.get());
}

std::optional<Hover> MouseEmulator::track(Node& button, bool cursorWithin, Hover look) {
    const Hover due =
        cursorWithin && EmulatedMouseClickInterface::isVisible(button) ? Hover::Over : Hover::Out;
    // Where items overlap, the one entered last wins: it still looks `Out` and takes the place. An
    // item that already looks `Over` takes it only when it is empty, so the two do not swap on
    // every frame.
    if (due == Hover::Out)
        leaveButton(button);
    else if (look == Hover::Out || !buttonUnderCursor)
        buttonUnderCursor = &button;
    return due == look ? std::nullopt : std::optional(due);
}

void MouseEmulator::leaveButton(const Node& button) {
    // Only the item that holds the place may clear it; otherwise an item being left would drop the
    // one entered after it.
    if (buttonUnderCursor.get() == &button)
        buttonUnderCursor = {};
}

void MouseEmulator::moveTo(Point point) {
    cursor = point;
    arrow->setPosition(point);
}

} // namespace framework
