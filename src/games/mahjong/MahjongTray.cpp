/*
 * Takes matched tiles over from the board and moves them along a row in which each pair stands
 * together. A tile's slot follows from its index in undoChips and the index of the newest tile.
 * Forgetting the tiles restarts that count while the nodes may still be on the screen.
 */
#include "games/mahjong/MahjongTray.h"

#include "framework/GameState.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double heightAboveFoot = 230;
constexpr double leftMargin = 10;
constexpr double tileSpacing = 100;
/// Older ones have left the screen.
constexpr std::size_t slidingTiles = 7;
constexpr double glideSeconds = 0.5;
constexpr double sweepSeconds = 1.3;

/// Where the tile of that index rests while the tile `newest` is the last to have come.
Point restingPlace(std::size_t index, std::size_t newest) {
    // With newest 3, indexes 3, 2, 1 and 0 rest in slots 0, 1, 2 and 3. The first tile of a pair
    // takes slot 1 and leaves slot 0 to its partner, which then needs no further shift.
    const std::size_t newerPairs = newest / 2 - index / 2;
    const std::size_t slot = 2 * newerPairs + (index + 1) % 2;
    return {leftMargin + tileSpacing * double(slot), GameState::vars().nativeGameHeight - heightAboveFoot};
}

} // namespace

void MahjongTray::addTile(const Ref<MahjongTile>& tile) {
    // The old parent's offset must be added while the tile still has that parent.
    tile->setPosition(tile->position() + tile->parent()->position());
    undoChips.push_back(addChild(tile));

    const std::size_t newest = undoChips.size() - 1;
    // The minimum keeps the unsigned start from wrapping below zero: it is 0 for newest 3 and 3
    // for newest 10.
    for (std::size_t index = newest - std::min(newest, slidingTiles); index + 1 < newest; ++index)
        tween(*undoChips[index], glideSeconds).x(restingPlace(index, newest).x).ease(Ease::SineOut);
    tween(*tile, glideSeconds).position(restingPlace(newest, newest)).ease(Ease::SineInOut);
}

void MahjongTray::sweep() {
    // Goes over the children and not undoChips, so tiles of forgotten rows leave too.
    for (const Ref<Node>& tile : children()) {
        Tween slide = tween(*tile, sweepSeconds).x(tile->x() + GameState::vars().nativeGameWidth);
        slide.ease(Ease::BackIn).onComplete(*tile, [node = tile.get()] { node->removeFromParent(); });
    }
    forgetTiles();
}

void MahjongTray::clear() {
    removeChildren();
    forgetTiles();
}

} // namespace games
