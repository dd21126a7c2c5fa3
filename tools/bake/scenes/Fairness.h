#pragma once

#include "bake/scenes/PaintedScene.h"

namespace bake {

/// Fails where a game could not be played fairly in the scene, whichever locations its objects take: one is
/// off the picture, on top of another or mostly behind the foreground, or they crowd too much for the
/// memory game.
void checkFairness(const PaintedScene& painted);

} // namespace bake
