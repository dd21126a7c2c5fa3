/*
 * Gives a scene object its hint, a glow that swings between white and black.
 */
#include "games/hiddenDetective/HiddenDetectiveItem.h"

#include "games/common/GlowCycle.h"

namespace games {

using namespace platform;

namespace {

constexpr double whiteningSeconds = 1;
constexpr GlowCycle hintGlow{
    .bright = {.color = white, .blurX = 16, .blurY = 16, .strength = 4},
    .dark = {.color = black, .blurX = 16, .blurY = 16, .strength = 4},
    .darkening = 1,
    .rest = 0,
    .brightening = 0.5,
};

} // namespace

HiddenDetectiveItem::HiddenDetectiveItem(const XmlElement& entry) : SceneObject(entry, whiteningSeconds) {}

void HiddenDetectiveItem::revealWithGlow() {
    // Lets go of a glow that is already running, so that a repeated hint starts one cycle afresh.
    hint.cancelCallbacks();
    hintGlow.start(*this).ownedBy(hint);
}

} // namespace games
