#pragma once

#include "games/hiddenObject/HiddenObjectInterface.h"

namespace games {

/// The module's game class. It keeps the game element and offers it to the menus.
class HiddenObjectGame : public platform::Container {
public:
    HiddenObjectGame();

private:
    platform::Ref<HiddenObjectInterface> element = platform::make<HiddenObjectInterface>();
};

} // namespace games
