/*
 * Places a level's tiles, tracks which are free and finds matches among them. The layout holds the
 * occupied places and `tiles` the tiles that stand there, so removeTile() changes both together.
 * Whether a tile is free is a mark set by checkLockedTiles(), which has to run again after tiles
 * are placed or removed.
 */
#include "games/mahjong/MahjongBoard.h"

#include "platform/base/Random.h"

namespace games {

using namespace platform;

namespace {

constexpr double centeringSeconds = 0.5;
constexpr double dealDelay = 0.5;
constexpr double dealSecondsPerTile = 0.02;

} // namespace

void MahjongBoard::generateBoard(const Tiles& listA, const Tiles& listB) {
    // Empties the list but not the layer, so tiles of an older layout must be taken off it first,
    // as shuffleExistingPieces() does.
    tiles.clear();
    std::size_t left = std::min(listA.size(), listB.size());
    for (const auto& [first, second] : layout.generate(left)) {
        --left;
        place(listA[left], first);
        place(listB[left], second);
    }
    drawBounds();
    centerGrid(centeringSeconds);
    showTiles();
    checkLockedTiles();
}

void MahjongBoard::place(const Tile& tile, MahjongTilePosition position) {
    tile->setGridPosition(position);
    tiles.push_back(tile);
}

void MahjongBoard::showTiles() {
    Tiles drawn = tiles;
    // Children added later are drawn on top, so the order of places decides which tile covers
    // which. It also paces the deal: the first tile gets a delay of 0.52 seconds, the 36th one of
    // 1.22.
    std::ranges::sort(drawn, {}, &MahjongTile::myPos);
    double delay = dealDelay;
    for (const Tile& tile : drawn) {
        delay += dealSecondsPerTile;
        addChild(tile)->arrive(delay);
    }
}

void MahjongBoard::shuffleExistingPieces() {
    Pairs pairs;
    // Tiles come and go in pairs, so each has its twin.
    while (!tiles.empty()) {
        // The search starts behind the front tile, which would otherwise match itself.
        const auto twin = std::ranges::find(tiles.begin() + 1, tiles.end(), tiles.front()->tileType,
                                            &MahjongTile::tileType);
        pairs.listA.push_back(tiles.front());
        pairs.listB.push_back(*twin);
        // The twin goes first, as erasing the front tile would make its iterator invalid.
        tiles.erase(twin);
        tiles.erase(tiles.begin());
        removeChild(*pairs.listA.back());
        removeChild(*pairs.listB.back());
    }
    generateBoard(pairs.listA, pairs.listB);
}

void MahjongBoard::drawBounds() {
    containerBounds = {};
    for (const Tile& tile : tiles)
        containerBounds = containerBounds.united(tile->bounds());
}

void MahjongBoard::centerGrid(double duration) {
    // High stacks lean out to the left of the origin, so the size of the box alone would not do.
    const Point centered = Point{sceneWidth / 2, sceneHeight / 2} - containerBounds.center();
    killTweensOf(*this);
    if (duration > 0)
        tween(*this, duration).position(centered).ease(Ease::SineInOut);
    else
        setPosition(centered);
}

void MahjongBoard::removeTile(const Tile& tile) {
    layout.remove(tile->myPos());
    std::erase(tiles, tile);
}

void MahjongBoard::checkLockedTiles() {
    for (const Tile& tile : tiles)
        tile->markForFinding(layout.isFree(tile->myPos()));
}

MahjongBoard::Tiles MahjongBoard::findFreePair() const {
    Tiles free;
    std::ranges::copy_if(tiles, std::back_inserter(free), &MahjongTile::availableToBeRemoved);
    std::vector<Tiles> pairs;
    for (auto first = free.begin(); first != free.end(); ++first) {
        // Three free tiles of one type count as three pairs, so that type is picked more often
        // than one with two.
        for (auto second = first + 1; second != free.end(); ++second) {
            if ((*first)->tileType == (*second)->tileType)
                pairs.push_back({*first, *second});
        }
    }
    return pairs.empty() ? Tiles{} : pairs[randomIndex(pairs.size())];
}

} // namespace games
