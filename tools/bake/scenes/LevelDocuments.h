#pragma once

#include "bake/output/Zip.h"
#include "bake/scenes/Level.h"

namespace bake {

/// Each game's "CODE/levels.xml", and "mahjong/scenes.xml".
Entries levelDocuments(const std::vector<Level>& levels, const std::vector<PaintedScene>& scenes);

} // namespace bake
