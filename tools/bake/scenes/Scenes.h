#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Adds all that comes from content/scenes to the generated files: "scenes/N.qfm", "thumbs/N.jpg" and each
/// game's "CODE/levels.xml", with "mahjong/scenes.xml"; and, for looking at, "previews/N.png" and
/// "previews/N-scrambled.png".
void generateScenes(Bakery& bakery);

} // namespace bake
