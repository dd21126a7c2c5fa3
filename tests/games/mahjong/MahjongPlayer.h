#pragma once

#include "games/mahjong/MahjongInterface.h"
#include "games/support/PlayedGame.h"

namespace support {

class MahjongPlayer : public PlayedGame {
public:
    using Tiles = games::MahjongBoard::Tiles;

    MahjongPlayer() : PlayedGame({.app = "mahjong"}) { press("Play"); }

    games::MahjongBoard& board() const {
        if (!knownBoard)
            knownBoard = all<games::MahjongBoard>().at(0);
        return *knownBoard;
    }
    Tiles tiles() const { return board().placedTiles(); }
    std::vector<platform::Ref<games::MahjongTile>> tray() const {
        return findAll<games::MahjongTile>(*all<games::MahjongTray>().at(0));
    }
    Tiles freePair() const { return board().findFreePair(); }

    /// Waits until the last tile has glided in.
    void awaitDeal() { harness.advanceMs(1350 + 20 * double(tiles().size())); }
    void deal(int level) {
        startLevel(level);
        awaitDeal();
    }

    /// In the middle of its face.
    void tap(const games::MahjongBoard::Tile& tile) { harness.tap(tile->localToGlobal({39, 49})); }

    /// False when no pair is free.
    bool matchPair() {
        const Tiles pair = freePair();
        for (const auto& tile : pair)
            tap(tile);
        return !pair.empty();
    }

    /// Reshuffles at a dead end. Throws when a pair does not leave the board.
    void clearBoard() {
        for (std::size_t left = tiles().size(); left > 0; left -= 2) {
            while (!matchPair()) {
                harness.key('1');
                harness.advanceMs(550);
            }
            if (tiles().size() != left - 2)
                throw platform::Error("a free pair was not taken");
        }
    }

    void tapScene() { harness.tap({300, 300}); }

private:
    /// Searching a full board for it takes longer than playing.
    mutable platform::Weak<games::MahjongBoard> knownBoard;
};

} // namespace support
