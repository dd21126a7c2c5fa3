#pragma once

#include "games/common/GlowCycle.h"
#include "platform/base/XmlElement.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

// How the memory game marks an object's place in the scene.
namespace games {

/// The radius of a target circle, and the reach of a drop.
inline constexpr double placementRadius = 40;

constexpr platform::GlowFilter strongGlow(platform::Rgb color) {
    return {.color = color, .blurX = 16, .blurY = 16, .strength = 3};
}

/// Lifts a small picture off its ground.
inline constexpr platform::GlowFilter softShadow{
    .color = platform::black, .blurX = 8, .blurY = 8, .strength = 1};

/// What is to be memorised, and what a hint shows.
inline constexpr GlowCycle flashCycle{
    .bright = strongGlow(platform::white),
    .dark = {.color = platform::black, .blurX = 8, .blurY = 8, .strength = 3},
    .darkening = 1.5,
    .rest = 0.5,
    .brightening = 0.5};

// Both lie on the object, in the scene's coordinates.
platform::Ref<platform::Shape> makeTargetCircle(const platform::XmlElement& item);
platform::Ref<platform::Bitmap> makeObjectBitmap(const platform::XmlElement& item);

} // namespace games
