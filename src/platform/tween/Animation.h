#pragma once

#include "platform/events/Schedule.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Track.h"

#include <list>

namespace platform {

/// What a `Tween` describes: steps on a timeline, and how far they have played. Times are in seconds.
class Animation final : public Binding {
public:
    struct Step {
        enum class State { Waiting, Running, Done };

        Weak<Node> node;
        double start = 0;
        double duration = 0;
        Ease ease = Ease::ExpoOut;
        std::vector<Track> tracks;
        Callback<void(double)> update;
        Callback<void()> onStart;
        Callback<void()> onEnd;
        State state = State::Waiting;
        /// Whether the tracks have taken their starting values, which they do in the first round only.
        bool begun = false;
    };

    /// Never empty. A list, because callbacks may add steps while one is playing.
    std::list<Step> steps;
    double initialDelay = 0;
    /// Negative for ever.
    int repeats = 0;
    bool yoyo = false;
    bool paused = false;
    bool independent = false;
    Callback<void()> onComplete;

    /// Of one round.
    double length() const;
    bool animates(const Node& node) const;

    /// Plays up to the clock's present.
    void advance();
    /// Leaves a property of a node to a newer animation.
    void surrender(const Node& node, NodeProperty property);

private:
    void release() override;

    void finishRound();
    void playForwards(double time);
    void playBackwards(double time);
    void begin(Step& step);
    static void show(const Step& step, double time);
    bool runsBackwards() const { return yoyo && round % 2 == 1; }

    double lastMs = nowMs();
    double elapsed = 0;
    std::int64_t round = 0;
};

} // namespace platform
