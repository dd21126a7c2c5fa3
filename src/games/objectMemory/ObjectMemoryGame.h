#pragma once

#include "games/objectMemory/ObjectMemoryInterface.h"

namespace games {

/// The memory module's game class. It registers the element "objectMemory".
class ObjectMemoryGame : public platform::Container {
public:
    ObjectMemoryGame();

private:
    void endGame();

    platform::Ref<ObjectMemoryInterface> omInterface = platform::make<ObjectMemoryInterface>();
};

} // namespace games
