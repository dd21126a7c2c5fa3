#pragma once

#include "games/mahjong/MahjongInterface.h"

namespace games {

/// The tile-matching module's game class. It registers the element "mahjong".
class MahjongGame : public platform::Container {
public:
    MahjongGame();

    /// The finished level's background, until the next level has faded it out.
    platform::Ref<platform::Picture> tempImage;

private:
    platform::Ref<MahjongInterface> mahjongInterface;
};

} // namespace games
