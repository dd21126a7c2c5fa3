/*
 * Keeps one instance of each transition under its name, and a separate list for the order of
 * registration. The manager may come before or after a transition: registerTransition() passes on
 * the one it has, and registerManager() goes back over those already there.
 */
#include "framework/transitions/core/Transitions.h"

#include "framework/transitions/FadeToBlackTransition.h"
#include "framework/transitions/FlipPlane3dTransition.h"
#include "framework/transitions/PageTurnHTransition.h"
#include "framework/transitions/PageTurnVTransition.h"
#include "framework/transitions/RippleTransition.h"
#include "framework/transitions/SlideLeftSplitTransition.h"

namespace framework {

using namespace platform;

Transitions::Transitions() {
    registerTransition("crossFade", make<CrossFadeTransition>());
    registerTransition("fadeToBlack", make<FadeToBlackTransition>());
    registerTransition("slideLeftSplit", make<SlideLeftSplitTransition>());
    registerTransition("flipPlane", make<FlipPlane3dTransition>());
    registerTransition("pageTurn", make<PageTurnHTransition>());
    registerTransition("pageTurnV", make<PageTurnVTransition>());
    registerTransition("ripple", make<RippleTransition>());
}

void Transitions::registerTransition(const std::string& name, Ref<ITransition> transition) {
    // The constructor's own registrations find no manager yet and get theirs from
    // registerManager().
    if (manager)
        transition->setTransitionManager(*manager);
    // The map sorts by name, so it cannot give the order of registration.
    byName[name] = std::move(transition);
    order.push_back(name);
}

void Transitions::registerManager(TransitionManager& served) {
    manager = &served;
    for (const auto& [name, transition] : byName)
        transition->setTransitionManager(served);
}

Ref<ITransition> Transitions::find(const std::string& name) const {
    const auto entry = byName.find(name);
    // This is the stored instance and not a copy, so what it holds, such as a start time, lasts
    // from one use to the next until run() sets it anew.
    return entry == byName.end() ? nullptr : entry->second;
}

} // namespace framework
