#pragma once

#include "games/mahjong/MahjongLayout.h"
#include "games/mahjong/MahjongTile.h"

namespace games {

/// The layer of a level's tiles.
class MahjongBoard : public platform::Container {
public:
    using Tile = platform::Ref<MahjongTile>;
    using Tiles = std::vector<Tile>;
    /// The two halves of each pair stand at the same index.
    struct Pairs {
        Tiles listA;
        Tiles listB;
    };

    static constexpr double sceneWidth = 600;
    static constexpr double sceneHeight = 800;

    /// Lays the pairs out afresh, the last first, and lets the tiles and the board glide into place.
    void generateBoard(const Tiles& listA, const Tiles& listB);
    /// A new layout of the tiles that are left.
    void shuffleExistingPieces();
    /// Measures the tiles where they stand.
    void drawBounds();
    void centerGrid(double duration = 0);

    const Tiles& placedTiles() const { return tiles; }
    bool isTileAtPos(int x, int y, int z) const { return layout.isTileAtPos({x, y, z}); }
    /// Frees its place. The tile stays on the layer until something takes it from there.
    void removeTile(const Tile& tile);
    /// Marks every tile as free or locked.
    void checkLockedTiles();
    /// Any two free tiles that match; empty when there are none.
    Tiles findFreePair() const;

private:
    void place(const Tile& tile, MahjongTilePosition position);
    void showTiles();

    MahjongLayout layout;
    Tiles tiles;
    platform::Rect containerBounds;
};

} // namespace games
