#pragma once

#include "platform/display/Node.h"
#include "platform/events/Schedule.h"
#include "platform/tween/Ease.h"

namespace platform {

class Animation;
struct Track;

/// Describes and controls a running animation: one step, or a timeline of several. Times are in seconds.
///
///     tween(*card, 0.5).alpha(0).delay(1).onComplete(*this, [this] { deal(); });
///     tween(*item, 1).glow({.color = black}).then(0.5).glow({}).tint(white, 0.5).repeat(Tween::forever);
///
/// A step takes its starting values when it starts, and then takes those properties away from the node's
/// other running animations; one that is left with nothing to do ends without completing. An animation ends
/// with its first node and with its module. Dropping a `Tween` changes nothing, and a stale one is harmless.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Animation> animation) : animation(std::move(animation)) {}

    // Where the current step takes its node.
    Tween& x(double target);
    Tween& y(double target);
    Tween& position(Point target) { return x(target.x).y(target.y); }
    Tween& scaleX(double target);
    Tween& scaleY(double target);
    Tween& scale(double target) { return scaleX(target).scaleY(target); }
    Tween& rotation(double degrees);
    Tween& rotationX(double degrees);
    Tween& rotationY(double degrees);
    Tween& alpha(double target);
    /// An `amount` of 0 takes a tint away.
    Tween& tint(Rgb color, double amount = 1);
    /// Changes the node's first glow, or raises one from nothing.
    Tween& glow(const GlowFilter& target);
    /// Changes the node's first colour matrix, or adds one; back at neutral, it is removed.
    Tween& adjustColor(const ColorAdjustment& target);
    /// Calls `update` on every frame of the current step with its eased progress, last with 1.
    Tween& onUpdate(Owner& owner, std::function<void(double)> update);

    /// The current step's easing; `Ease::ExpoOut` unless given.
    Tween& ease(Ease curve);
    /// Starts the current step that much later. The first step's delay is not repeated.
    Tween& delay(double seconds);

    /// Begins a step after all the steps so far, on the same node or another.
    Tween& then(double seconds);
    Tween& then(Node& node, double seconds);
    /// Begins a step that starts together with the current one.
    Tween& with(Node& node, double seconds);

    /// Plays all steps that many more times, each time from their starting values.
    Tween& repeat(int count);
    /// Every second repeat runs backwards.
    Tween& yoyo();

    /// Runs when the current step starts, or ends, in each forward round.
    Tween& onStepStart(Owner& owner, Task task);
    Tween& onStepEnd(Owner& owner, Task task);
    /// Runs once, after the last round; never for an animation that was killed.
    Tween& onComplete(Owner& owner, Task task);
    /// Makes the animation end with `owner`, too.
    Tween& ownedBy(Owner& owner);
    /// Keeps it out of reach of `pauseAllTweens`, `resumeAllTweens` and `killAllTweens`.
    Tween& independent();

    bool active() const;
    void pause() const;
    void resume() const;
    /// Stops it where it is.
    void kill() const;

private:
    template <class Change>
    Tween& edit(Change change);
    Tween& add(Track track);

    std::weak_ptr<Animation> animation;
};

/// Starts an animation of `node` with one step. It first moves on the next frame, even when `seconds` is 0.
Tween tween(Node& node, double seconds);

/// Moves a number evenly, unless an easing is added, and calls `update` with it on every frame.
Tween tweenNumber(Owner& owner, double seconds, double from, double to, std::function<void(double)> update);

/// Unlike a timer, it is paused and killed with the tweens.
Tween delayedCall(Owner& owner, double seconds, Task task);

// These act on the current module's animations as they are now; later ones run as usual.
void pauseAllTweens();
void resumeAllTweens();
void killAllTweens();

void pauseTweensOf(const Node& node);
void resumeTweensOf(const Node& node);
void killTweensOf(const Node& node);
bool isTweening(const Node& node);

} // namespace platform
