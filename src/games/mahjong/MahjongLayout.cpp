#include "games/mahjong/MahjongLayout.h"

#include "framework/core/Utility.h"

#include <algorithm>

namespace games {

namespace {

/// Each layer lies one place further in, up to this many. At 0 all layers span the whole grid.
constexpr int pyramidAmount = 0;
/// Never offered. Both lie off the grid, so that the board has no lanes.
constexpr int excludeColumn = -4;
constexpr int excludeRow = -4;

int insetOf(MahjongTilePosition position) {
    return std::min(position.zPos, pyramidAmount);
}

bool isOnGrid(MahjongTilePosition position) {
    const int inset = insetOf(position);
    return position.xPos != excludeColumn && position.yPos != excludeRow && position.xPos >= inset &&
           position.xPos <= MahjongLayout::maxGridX - inset && position.yPos >= inset &&
           position.yPos <= MahjongLayout::maxGridY - inset;
}

} // namespace

std::vector<MahjongLayout::Pair> MahjongLayout::generate(std::size_t pairCount) {
    mahjongPieceMap.clear();
    mahjongAvailablePieceMap.clear();
    availableSlots = {{0, 0, 0}, {0, 1, 0}};

    std::vector<Pair> pairs;
    while (pairs.size() < pairCount && availableSlots.size() >= 2) {
        if (const auto pair = placePair())
            pairs.push_back(*pair);
    }
    return pairs;
}

std::optional<MahjongLayout::Pair> MahjongLayout::placePair() {
    const Position first = placeTile();
    if (availableSlots.empty()) {
        remove(first);
        return std::nullopt;
    }
    const Position second = placeTile();
    // Only now, so that neither tile of a pair comes to lie on the other.
    addAvailableSlots(first);
    addAvailableSlots(second);
    return Pair{first, second};
}

MahjongLayout::Position MahjongLayout::placeTile() {
    const Position spot = getAvailableSpot();
    mahjongPieceMap.insert(spot);
    removeAvailableSlots(spot);
    return spot;
}

MahjongLayout::Position MahjongLayout::getAvailableSpot() {
    framework::Utility::shuffleKnuth(availableSlots);
    const auto lowest = std::ranges::min_element(availableSlots, {}, &Position::zPos);
    const Position spot = *lowest;
    availableSlots.erase(lowest);
    return spot;
}

void MahjongLayout::addAvailableSlots(Position placed) {
    addAvailableSlotIfValid(placed.beside(1));
    addAvailableSlotIfValid(placed.beside(-1));
    // A row can start only at its left end, which keeps the bottom layer free of gaps.
    if (placed.xPos == insetOf(placed) || placed.xPos == excludeRow + 1) {
        addAvailableSlotIfValid({placed.xPos, placed.yPos - 1, placed.zPos});
        addAvailableSlotIfValid({placed.xPos, placed.yPos + 1, placed.zPos});
    }
    addAvailableSlotIfValid(placed.above());
}

void MahjongLayout::addAvailableSlotIfValid(Position slot) {
    const bool supported = slot.zPos == 0 || isTileAtPos(slot.above(-1));
    if (!isTileAtPos(slot) && isOnGrid(slot) && !isSandwiched(slot) && supported &&
        mahjongAvailablePieceMap.insert(slot).second)
        availableSlots.push_back(slot);
}

void MahjongLayout::removeAvailableSlots(Position placed) {
    for (const Position slot : {placed.beside(-1), placed.beside(1)}) {
        if (isSandwiched(slot) && std::erase(availableSlots, slot) > 0)
            mahjongAvailablePieceMap.erase(slot);
    }
}

bool MahjongLayout::isSandwiched(Position position) const {
    return isTileAtPos(position.beside(-1)) && isTileAtPos(position.beside(1));
}

} // namespace games
