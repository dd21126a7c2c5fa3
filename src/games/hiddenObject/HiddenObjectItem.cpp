/*
 * Sets how visible the objects of a hidden-object scene are: a fixed start value in hide mode,
 * slow fades for ghosts, and a flare with an endless pulse as a hint. The ghost fades form a
 * cycle, which animate() starts by chance and the tweens' callbacks move on. Hide mode, the fades
 * and showHint() all set the same alpha.
 */
#include "games/hiddenObject/HiddenObjectItem.h"

#include "framework/GameState.h"
#include "games/common/Scenes.h"
#include "platform/base/Random.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double whiteningSeconds = 0.5;
constexpr double pulseDelay = 1;
constexpr double pulseSeconds = 1;
constexpr double ghostLeavingChance = 0.02;
constexpr double ghostComingChance = 0.01;

struct Fade {
    double alpha;
    double seconds;
};

constexpr Fade ghostLeaving{0.1, 3};
constexpr Fade ghostLooming{0.6, 1};
constexpr Fade ghostComing{0.9, 2};

// Writes the name back when trimming changed it: " lamp " becomes "lamp", while a name without
// outer spaces leaves the entry untouched.
std::string cleanGroup(XmlElement entry) {
    const std::string group(trim(entry.attribute("group")));
    if (group != entry.attribute("group"))
        entry.setAttribute("group", group);
    return group;
}

double hideModeAlpha() {
    constexpr std::pair<const char*, double> alphas[] = {{"normal", 0.75}, {"hard", 0.6}};
    for (const auto& [hideMode, alpha] : alphas) {
        if (GameState::equals("hideMode", hideMode))
            return alpha;
    }
    return 1;
}

} // namespace

HiddenObjectItem::HiddenObjectItem(const XmlElement& entry)
    : SceneObject(entry, whiteningSeconds), groupName(cleanGroup(entry)) {
    if (isFindable(entry) && GameState::isTrue("useHideMode"))
        setAlpha(hideModeAlpha());
}

void HiddenObjectItem::animate() {
    if (!isGhost())
        return;
    // At odds of 0.02 a visible ghost waits 50 ticks on average before it leaves, and at 0.01 an
    // invisible one 100 before it returns. The state changes before the tween starts, so later
    // ticks cannot lay a second fade over a running one.
    if (animationState == GhostState::Normal && randomUnit() < ghostLeavingChance) {
        animationState = GhostState::FadeOut;
        tween(*this, ghostLeaving.seconds)
            .alpha(ghostLeaving.alpha)
            .ease(Ease::BounceInOut)
            .onComplete(*this, [this] { animationState = GhostState::Invisible; });
    } else if (animationState == GhostState::Invisible && randomUnit() < ghostComingChance) {
        animationState = GhostState::FadeIn;
        tween(*this, ghostLooming.seconds)
            .alpha(ghostLooming.alpha)
            .then(ghostComing.seconds)
            .alpha(ghostComing.alpha)
            .ease(Ease::BounceInOut)
            .onComplete(*this, [this] { animationState = GhostState::Normal; });
    }
}

void HiddenObjectItem::found() {
    wasFound = true;
    SceneObject::found();
}

void HiddenObjectItem::showHint() {
    // The flare and the pulse are tied to `hint`, so repeated hints do not pile up.
    hint.cancelCallbacks();
    setAlpha(1);
    flare().ownedBy(hint);
    tween(*this, pulseSeconds).delay(pulseDelay).tint(black).repeat(Tween::forever).ownedBy(hint);
}

} // namespace games
