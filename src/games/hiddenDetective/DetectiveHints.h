#pragma once

#include "games/hiddenDetective/HiddenDetectiveItem.h"
#include "games/hiddenDetective/Variant.h"
#include "games/hiddenDetective/Xray.h"

namespace games {

class ParticleHint;

/// The x-ray and the glow, and their price: it keeps `hintAvailable`, `hintsLeft` and `hintPower`. Only tools
/// mode offers a hint to the menu; in the others the hint is the last card.
class DetectiveHints : public platform::Container {
public:
    DetectiveHints();

    /// Hints are about this object for as long as it is active.
    void follow(HiddenDetectiveItem& item, Variant variant);
    /// Takes the x-ray away at once, and forgets the object.
    void clear();

    /// The x-ray of `scene`, with the glow.
    void showHint(const platform::Node& scene);
    /// The glow alone, which costs nothing.
    void revealHint();
    /// For each tick of the clock.
    void recharge();
    /// Starts to close the x-ray, and tells whether it is showing.
    bool closeXray();

    /// Adds sparks to the glow.
    bool useParticleHint = false;

private:
    bool isNeeded() const { return sought && sought->active; }
    void offerCountedHint();
    void spark();

    platform::Ref<Xray> xray = add<Xray>();
    /// Null until it is first needed.
    platform::Ref<ParticleHint> particles;
    platform::Weak<HiddenDetectiveItem> sought;
    bool toolsMode = false;
};

} // namespace games
