/*
 * Offers the chainable interface through which callers describe and control animations. A Tween
 * holds only a weak pointer to an animation that the Animator plays; the describing methods go
 * through edit(), which hands them the animation and its last step. So then() and with() append a
 * step, and the calls after them apply to that one. The free functions start animations or reach
 * all those of a node or of the current Animator through its forEach().
 */
#include "platform/tween/Tween.h"

#include "platform/base/Numbers.h"
#include "platform/tween/Animator.h"

namespace platform {
namespace {

// The comparison also turns NaN into 0.
double nonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

// Whole animations are visited, even if only one of their steps has this node, so pausing or
// killing by node also stops their steps on other nodes.
template <class Visitor>
void forAnimationsOf(const Node& node, Visitor visit) {
    statics<Animator>().forEach([&](Animation& animation) {
        if (animation.animates(node))
            visit(animation);
    });
}

void forAllButIndependent(void (*visit)(Animation&)) {
    statics<Animator>().forEach([visit](Animation& animation) {
        if (!animation.independent)
            visit(animation);
    });
}

void pause(Animation& animation) {
    animation.paused = true;
}

void resume(Animation& animation) {
    animation.paused = false;
}

void kill(Animation& animation) {
    animation.cancel();
}

} // namespace

template <class Change>
Tween& Tween::edit(Change change) {
    // The lock keeps the animation alive during the change. For one that has ended or was never
    // set nothing happens, and the chain goes on.
    if (const auto target = animation.lock(); target && target->active())
        change(*target, target->steps.back());
    return *this;
}

Tween& Tween::add(Track track) {
    // Every call adds a track to the step, while ease and the callbacks are single values that a
    // later call replaces.
    return edit([&](Animation&, Animation::Step& step) { step.tracks.push_back(std::move(track)); });
}

Tween& Tween::x(double target) {
    return add(Track::number(NodeProperty::X, target));
}

Tween& Tween::y(double target) {
    return add(Track::number(NodeProperty::Y, target));
}

Tween& Tween::scaleX(double target) {
    return add(Track::number(NodeProperty::ScaleX, target));
}

Tween& Tween::scaleY(double target) {
    return add(Track::number(NodeProperty::ScaleY, target));
}

Tween& Tween::rotation(double degrees) {
    return add(Track::number(NodeProperty::Rotation, degrees));
}

Tween& Tween::rotationX(double degrees) {
    return add(Track::number(NodeProperty::RotationX, degrees));
}

Tween& Tween::rotationY(double degrees) {
    return add(Track::number(NodeProperty::RotationY, degrees));
}

Tween& Tween::alpha(double target) {
    return add(Track::number(NodeProperty::Alpha, target));
}

Tween& Tween::tint(Rgb color, double amount) {
    return add(Track::tint(ColorTransform::tint(color, amount)));
}

Tween& Tween::glow(const GlowFilter& target) {
    return add(Track::glow(target));
}

Tween& Tween::adjustColor(const ColorAdjustment& target) {
    return add(Track::colorMatrix(ColorMatrixFilter::adjusting(target)));
}

Tween& Tween::onUpdate(Owner& owner, std::function<void(double)> update) {
    return edit([&](Animation&, Animation::Step& step) { step.update = {owner, std::move(update)}; });
}

Tween& Tween::ease(Ease curve) {
    return edit([&](Animation&, Animation::Step& step) { step.ease = curve; });
}

Tween& Tween::delay(double seconds) {
    // With one step the delay goes to the whole animation and stays outside its rounds. Later
    // steps move on the timeline instead: after tween(node, 1).then(0.5), delay(2) moves the
    // second start from 1 to 3, and the round becomes 3.5 s long. Repeated calls add up.
    return edit([&](Animation& whole, Animation::Step& step) {
        (whole.steps.size() == 1 ? whole.initialDelay : step.start) += nonNegative(seconds);
    });
}

Tween& Tween::then(double seconds) {
    return edit([&](Animation& whole, Animation::Step& step) {
        // The length is taken before the new step is added, so the step starts at the latest end
        // so far: after steps of 1 s and 3 s that start together, it starts at 3.
        whole.steps.push_back({step.node, whole.length(), nonNegative(seconds)});
    });
}

Tween& Tween::then(Node& node, double seconds) {
    // The inner then() has already appended the step, so this edit() sees it as the last one and
    // only exchanges its node.
    return then(seconds).edit([&](Animation&, Animation::Step& step) { step.node = &node; });
}

Tween& Tween::with(Node& node, double seconds) {
    return edit([&](Animation& whole, Animation::Step& step) {
        // Copies the start as it is now; a delay given afterwards moves only the new step. While
        // there is only one step, its delay is in initialDelay, which both share.
        whole.steps.push_back({&node, step.start, nonNegative(seconds)});
    });
}

Tween& Tween::repeat(int count) {
    return edit([&](Animation& whole, Animation::Step&) { whole.repeats = count; });
}

Tween& Tween::yoyo() {
    return edit([](Animation& whole, Animation::Step&) { whole.yoyo = true; });
}

Tween& Tween::onStepStart(Owner& owner, Task task) {
    return edit([&](Animation&, Animation::Step& step) { step.onStart = {owner, std::move(task)}; });
}

Tween& Tween::onStepEnd(Owner& owner, Task task) {
    return edit([&](Animation&, Animation::Step& step) { step.onEnd = {owner, std::move(task)}; });
}

Tween& Tween::onComplete(Owner& owner, Task task) {
    return edit([&](Animation& whole, Animation::Step&) { whole.onComplete = {owner, std::move(task)}; });
}

Tween& Tween::ownedBy(Owner& owner) {
    // The owner is added to the one given at the start, which stays in force.
    return edit([&](Animation& whole, Animation::Step&) { owner.own(whole.shared_from_this()); });
}

Tween& Tween::independent() {
    return edit([](Animation& whole, Animation::Step&) { whole.independent = true; });
}

bool Tween::active() const {
    return Handle(animation).active();
}

void Tween::pause() const {
    if (const auto target = animation.lock())
        platform::pause(*target);
}

void Tween::resume() const {
    if (const auto target = animation.lock())
        platform::resume(*target);
}

void Tween::kill() const {
    // Cancels without going through advance(), the only place that runs onComplete.
    Handle(animation).cancel();
}

Tween tween(Node& node, double seconds) {
    // The node serves as owner too, so the animation cannot outlast it.
    return Tween(statics<Animator>().start(node, &node, seconds));
}

// Without a node there are no tracks to move, so the step's update callback does all the work. The
// ease is set to linear here because a step otherwise has ExpoOut; a later ease() still replaces
// it.
Tween tweenNumber(Owner& owner, double seconds, double from, double to, std::function<void(double)> update) {
    return Tween(statics<Animator>().start(owner, nullptr, seconds))
        .ease(Ease::Linear)
        .onUpdate(owner, [=, report = std::move(update)](double ratio) { report(mix(from, to, ratio)); });
}

// The single step has neither node nor update, so its duration is simply the wait before
// onComplete. A delay() on the result makes the wait longer.
Tween delayedCall(Owner& owner, double seconds, Task task) {
    return Tween(statics<Animator>().start(owner, nullptr, seconds)).onComplete(owner, std::move(task));
}

void pauseAllTweens() {
    forAllButIndependent(pause);
}

void resumeAllTweens() {
    forAllButIndependent(resume);
}

void killAllTweens() {
    forAllButIndependent(kill);
}

void pauseTweensOf(const Node& node) {
    forAnimationsOf(node, pause);
}

void resumeTweensOf(const Node& node) {
    forAnimationsOf(node, resume);
}

void killTweensOf(const Node& node) {
    forAnimationsOf(node, kill);
}

// Paused animations count as well, for pausing leaves them active, and so do those that still wait
// for their delay or whose step on this node is already over.
bool isTweening(const Node& node) {
    bool found = false;
    forAnimationsOf(node, [&](Animation&) { found = true; });
    return found;
}

} // namespace platform
