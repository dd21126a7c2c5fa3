/*
 * Gives a place its text forms and the ordering by which a std::set of places sorts and finds it.
 */
#include "games/mahjong/MahjongTilePosition.h"

#include <fmt/core.h>

#include <tuple>

namespace games {

std::string MahjongTilePosition::getUniqueKey() const {
    return fmt::format("{},{},{}", xPos, yPos, zPos);
}

std::string MahjongTilePosition::debugText() const {
    return fmt::format("xPos:{} yPos:{} zPos:{}", xPos, yPos, zPos);
}

std::strong_ordering MahjongTilePosition::operator<=>(const MahjongTilePosition& other) const {
    // So {5,0,0} comes before {0,1,0}, and both before {0,0,1}.
    return std::tie(zPos, yPos, xPos) <=> std::tie(other.zPos, other.yPos, other.xPos);
}

} // namespace games
