#pragma once

#include "games/mahjong/MahjongTilePosition.h"

#include <optional>
#include <set>
#include <vector>

namespace games {

/// Which places of the board hold a tile: how they are dealt, and which of them are free.
class MahjongLayout {
public:
    using Position = MahjongTilePosition;
    using Pair = std::pair<Position, Position>;

    static constexpr int maxGridX = 6;
    static constexpr int maxGridY = 6;

    /// Empties the board and finds places for that many pairs, filling the lowest layer first. Should the
    /// places run out, it gives fewer pairs, and never half a one.
    std::vector<Pair> generate(std::size_t pairCount);

    bool isTileAtPos(Position position) const { return mahjongPieceMap.contains(position); }
    /// Nothing lies on it, and at least one of its sides is open.
    bool isFree(Position position) const { return !isSandwiched(position) && !isTileAtPos(position.above()); }
    void remove(Position position) { mahjongPieceMap.erase(position); }

private:
    std::optional<Pair> placePair();
    Position placeTile();
    Position getAvailableSpot();
    void addAvailableSlots(Position placed);
    void addAvailableSlotIfValid(Position slot);
    void removeAvailableSlots(Position placed);
    bool isSandwiched(Position position) const;

    std::set<Position> mahjongPieceMap;
    /// Where the next tiles may go.
    std::vector<Position> availableSlots;
    /// What has been offered and not withdrawn.
    std::set<Position> mahjongAvailablePieceMap;
};

} // namespace games
