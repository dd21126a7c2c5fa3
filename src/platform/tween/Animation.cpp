/*
 * Plays a timeline of steps against the clock. On each call advance() turns the time passed into a
 * round and a place within it, then playForwards() or playBackwards() brings the steps there, with
 * begin() for a step that starts and show() to move its node. A step's state keeps finished or
 * unreached steps from being played again. Callbacks run in the middle of this and may cancel the
 * animation, so the loops ask active() again before they go on to another step.
 */
#include "platform/tween/Animation.h"

#include "platform/base/Numbers.h"
#include "platform/tween/Animator.h"

#include <cmath>

namespace platform {
namespace {

/// Frame times that add up to a duration miss it by less than this.
constexpr double tolerance = 1e-7;

} // namespace

// Steps may overlap, so the latest end counts and not the sum: 1 s and 3 s, both from 0, give 3.
// The initial delay is left out and so belongs to no round.
double Animation::length() const {
    double end = 0;
    for (const Step& step : steps)
        end = std::max(end, step.start + step.duration);
    return end;
}

bool Animation::animates(const Node& node) const {
    return std::ranges::any_of(steps, [&](const Step& step) { return step.node.get() == &node; });
}

void Animation::advance() {
    const double seconds = (nowMs() - lastMs) / 1000;
    // Moves on even while paused, so that a pause adds nothing to the elapsed time.
    lastMs = nowMs();
    if (paused || !active())
        return;
    elapsed += seconds;
    const double time = elapsed - initialDelay + tolerance;
    if (time < 0)
        return;

    // Keeps a length of 0 from dividing by zero: without a delay, time is then at least 1e-7, so
    // one round is due at once.
    const double roundLength = std::max(length(), tolerance);
    const auto due = static_cast<std::int64_t>(time / roundLength);
    if (due > round) {
        // Brings the old round to its end first, so that a step which falls between two frames
        // still starts and ends.
        finishRound();
        if (!active())
            return;
        if (repeats >= 0 && round >= repeats) {
            // Taken out before cancel(), because release() cancels whatever onComplete still
            // holds.
            const Callback<void()> completion = std::exchange(onComplete, {});
            cancel();
            return completion.notifyOnce();
        }
        // Rounds that a stall has swallowed are skipped, all but the last.
        round = repeats >= 0 ? std::min<std::int64_t>(due, repeats) : due;
        if (!runsBackwards())
            playBackwards(0);
    }

    // With rounds of 1 s, two repeats and a stall until 5 s, round is 2 and the remaining 3 s are
    // cut to 1, the end of the last round.
    const double timeInRound = std::min(time - static_cast<double>(round) * roundLength, roundLength);
    if (runsBackwards())
        playBackwards(roundLength - timeInRound);
    else
        playForwards(timeInRound);
}

void Animation::finishRound() {
    if (runsBackwards())
        playBackwards(0);
    else
        playForwards(infinity);
}

void Animation::playForwards(double time) {
    for (Step& step : steps) {
        if (step.state == Step::State::Done || time < step.start || !active())
            continue;
        if (step.state == Step::State::Waiting)
            begin(step);
        if (!active())
            return;

        const bool ends = time >= step.start + step.duration;
        if (ends)
            step.state = Step::State::Done;
        show(step, time);
        if (ends)
            step.onEnd.notify();
    }
}

void Animation::playBackwards(double time) {
    // From last to first, so that where two steps move the same property, the earlier one writes
    // last and its starting value stands.
    for (auto step = steps.rbegin(); step != steps.rend() && active(); ++step) {
        if (step->state == Step::State::Waiting || time > step->start + step->duration)
            continue;
        step->state = time <= step->start ? Step::State::Waiting : Step::State::Running;
        show(*step, step->state == Step::State::Waiting ? -infinity : time);
    }
}

void Animation::begin(Step& step) {
    step.state = Step::State::Running;
    step.onStart.notify();
    // The starting values are read after onStart has run, so they include what it changed on the
    // node.
    if (std::exchange(step.begun, true) || !step.node || !active())
        return;
    for (Track& track : step.tracks) {
        track.move = track.begin(*step.node);
        statics<Animator>().forEach([&](Animation& other) {
            if (&other != this)
                other.surrender(*step.node, track.property);
        });
    }
}

void Animation::show(const Step& step, double time) {
    // The floor serves steps without duration: at 1e-7 s after the start the quotient is 1e-7 /
    // 5e-8 = 2, which eased() turns into 1.
    const double ratio = eased(step.ease, (time - step.start) / std::max(step.duration, tolerance / 2));
    for (const Track& track : step.tracks) {
        if (step.node && track.move)
            track.move(*step.node, ratio);
    }
    step.update.notify(ratio);
}

void Animation::surrender(const Node& node, NodeProperty property) {
    bool lostTrack = false;
    bool hasWork = false;
    for (Step& step : steps) {
        // A finished step that will not be repeated has nothing left to lose, and its tracks and
        // update do not count as work.
        if (repeats == 0 && step.state == Step::State::Done)
            continue;
        // With repeats every step comes round again, so all of them give up the property once the
        // first step has begun.
        const bool underWay = repeats == 0 ? step.begun : steps.front().begun;
        if (underWay && step.node.get() == &node)
            lostTrack |= std::erase_if(step.tracks,
                                       [&](const Track& track) { return track.property == property; }) > 0;
        hasWork |= !step.tracks.empty() || step.update;
    }
    if (lostTrack && !hasWork)
        cancel();
}

void Animation::release() {
    onComplete.handle().cancel();
    for (const Step& step : steps) {
        for (const Handle& callback : {step.update.handle(), step.onStart.handle(), step.onEnd.handle()})
            callback.cancel();
    }
}

} // namespace platform
