#pragma once

#include "games/mahjong/MahjongTile.h"

namespace games {

/// The row of matched tiles below the board, newest on the left. It lies above every menu screen.
class MahjongTray : public platform::Container {
public:
    MahjongTray() { ignorePointer(); }

    /// Takes a tile from the board, where it glides on from, and makes room for it.
    void addTile(const platform::Ref<MahjongTile>& tile);
    /// Slides every tile off the screen.
    void sweep();
    /// Removes every tile at once.
    void clear();
    /// Starts a new row. The tiles so far stay where they are.
    void forgetTiles() { undoChips.clear(); }

private:
    /// In the order of arriving.
    std::vector<platform::Ref<MahjongTile>> undoChips;
};

} // namespace games
