/*
 * Points out the sought object with an x-ray or a glow, and keeps the variables that offer and
 * price a hint. `follow` has to name the object first; without an active one `revealHint` adds no
 * glow. Counted hints are offered anew by `follow` and when the x-ray closes, while in casual mode
 * `recharge` decides tick by tick.
 */
#include "games/hiddenDetective/DetectiveHints.h"

#include "games/common/LevelClock.h"
#include "games/common/Sounds.h"
#include "games/hiddenDetective/ParticleHint.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double hintPowerPerTick = 5;

} // namespace

DetectiveHints::DetectiveHints() {
    xray->closed.connect(*this, [this] { offerCountedHint(); });
}

void DetectiveHints::follow(HiddenDetectiveItem& item, Variant variant) {
    sought = &item;
    toolsMode = usesTools(variant);
    // `offerCountedHint` leaves the flag alone outside tools mode, so an offer from an earlier
    // object is withdrawn here.
    if (!toolsMode)
        GameState::vars().hintAvailable = "false";
    offerCountedHint();
}

void DetectiveHints::clear() {
    xray->clear();
    sought = nullptr;
}

void DetectiveHints::showHint(const Node& scene) {
    xray->doXray(scene);
    revealHint();
    playSound("hintReveal");

    Variables& vars = GameState::vars();
    vars.hintAvailable = "false";
    // Counted play pays one hint, never going below 0. Casual play empties the meter if it is
    // full; a partial charge is kept.
    if (!vars.casualMode.isTrue())
        vars.hintsLeft = std::max(0.0, vars.hintsLeft - 1);
    else if (vars.hintPower >= Variables::fullHintPower)
        vars.hintPower = 0;
}

void DetectiveHints::revealHint() {
    playSound("hintReveal");
    if (!isNeeded())
        return;
    if (toolsMode) {
        xray->addGlowingCopy(sought->myData);
    } else {
        sought->parent()->bringToFront(*sought);
        sought->revealWithGlow();
    }
    if (useParticleHint)
        spark();
}

void DetectiveHints::spark() {
    if (!particles)
        particles = add<ParticleHint>();
    particles->sparkAround(sought->bounds());
}

void DetectiveHints::recharge() {
    if (!toolsMode || !GameState::vars().casualMode.isTrue())
        return;
    // Charging comes before the other tests, so the meter goes on filling while the x-ray shows,
    // though no hint is offered then.
    const bool charged = chargeHintPower(hintPowerPerTick);
    GameState::vars().hintAvailable.setFlag(charged && isNeeded() && !xray->showingXray());
}

bool DetectiveHints::closeXray() {
    xray->hideXray();
    return xray->showingXray();
}

void DetectiveHints::offerCountedHint() {
    Variables& vars = GameState::vars();
    if (toolsMode && !vars.casualMode.isTrue())
        vars.hintAvailable.setFlag(vars.hintsLeft > 0 && isNeeded());
}

} // namespace games
