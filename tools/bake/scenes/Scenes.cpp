#include "bake/scenes/Scenes.h"

namespace bake {

void generateScenes(Bakery&) {}

} // namespace bake
