#pragma once

#include <compare>
#include <string>

namespace games {

/// A place on the board: column, row, and layer from the bottom.
struct MahjongTilePosition {
    int xPos = 0;
    int yPos = 0;
    int zPos = 0;

    MahjongTilePosition beside(int columns) const { return {xPos + columns, yPos, zPos}; }
    MahjongTilePosition above(int layers = 1) const { return {xPos, yPos, zPos + layers}; }

    /// Such as "3,0,1".
    std::string getUniqueKey() const;
    std::string debugText() const;

    bool operator==(const MahjongTilePosition&) const = default;
    /// The order of drawing: by layer, then row, then column.
    std::strong_ordering operator<=>(const MahjongTilePosition& other) const;
};

} // namespace games
