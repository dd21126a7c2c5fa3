#pragma once

#include "games/hiddenDetective/HiddenDetectiveInterface.h"

namespace games {

/// The module's game class. It keeps the game element and offers it to the menus.
class HiddenDetectiveGame : public platform::Container {
public:
    HiddenDetectiveGame();

private:
    platform::Ref<HiddenDetectiveInterface> element = platform::make<HiddenDetectiveInterface>();
};

} // namespace games
