/*
 * Gives transitions a name, a manager and two easing curves, with a run() and update() that do
 * nothing unless overridden. The manager has to be set before a timed transition runs, because
 * that takes its screens and its length from it.
 */
#pragma once

#include "framework/TransitionManager.h"
#include "platform/tween/Ease.h"

namespace framework {

/// A transition that does nothing, and what all others have in common.
class TransitionBase : public ITransition {
public:
    explicit TransitionBase(std::string transitionName) : transitionName(std::move(transitionName)) {}

    std::string name() const override { return transitionName; }
    TransitionManager* transitionManager() const { return manager.get(); }
    void setTransitionManager(TransitionManager& served) override { manager = &served; }
    void run() override {}
    void update() override {}

    static double cubicInterpolate(double t) { return eased(platform::Ease::CubicInOut, t); }
    static double quadInterpolate(double t) { return eased(platform::Ease::QuadInOut, t); }

protected:
    // Null until setTransitionManager() is called; being weak, it does not keep the manager alive.
    platform::Weak<TransitionManager> manager;

private:
    std::string transitionName;
};

} // namespace framework
