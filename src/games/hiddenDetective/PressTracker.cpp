/*
 * Follows one press at a time, and reports it as a hold from the first frame past the time limit
 * or as a tap if it is released sooner.
 */
#include "games/hiddenDetective/PressTracker.h"

#include "platform/display/Stage.h"
#include "platform/events/Schedule.h"

namespace games {

using namespace platform;

void PressTracker::follow(Node& node, Hold hold) {
    cancel();
    startTapTime = nowMs();
    // Held weakly, since the node may go away before the release comes.
    const Weak<Node> pressed(&node);
    node.stage()->pointerUp.connect(press, [this, pressed](const PointerEvent& release) {
        if (pressed)
            releaseTapInterface(pressed->globalToLocal(release.position));
    });
    if (hold == Hold::Forbidden)
        return;
    everyFrame(press, [this, pressed] {
        if (pressed)
            onFrame(pressed->pointerPosition());
    });
}

void PressTracker::cancel() {
    press.cancelCallbacks();
    holding = false;
}

void PressTracker::onFrame(Point pointer) {
    if (nowMs() - startTapTime <= holdTapTime)
        return;
    if (!std::exchange(holding, true))
        holdBegan.emit();
    held.emit(pointer);
}

void PressTracker::releaseTapInterface(Point pointer) {
    // Read before cancel(), which clears it. With holds forbidden, a release after 400 ms sends
    // neither signal.
    const bool wasHolding = holding;
    cancel();
    if (wasHolding)
        holdEnded.emit();
    else if (nowMs() - startTapTime < holdTapTime && !std::exchange(ignoreRelease, false))
        tapped.emit(pointer);
}

} // namespace games
