#pragma once

#include "platform/display/Node.h"

namespace games {

/// Tells a short press from a hold. Points are in the coordinates of the node that was pressed.
class PressTracker {
public:
    /// Milliseconds.
    static constexpr double holdTapTime = 400;

    enum class Hold { Allowed, Forbidden };

    /// Follows a press on `node`, which is on the stage, until a release anywhere.
    void follow(platform::Node& node, Hold hold);
    /// Forgets the press, without any signal.
    void cancel();

    /// The next short release is not a tap.
    bool ignoreRelease = false;

    platform::Signal<platform::Point> tapped;
    platform::Signal<> holdBegan;
    /// On every frame of a hold, the first included.
    platform::Signal<platform::Point> held;
    platform::Signal<> holdEnded;

private:
    void onFrame(platform::Point pointer);
    void releaseTapInterface(platform::Point pointer);

    platform::Owner press;
    double startTapTime = 0;
    bool holding = false;
};

} // namespace games
