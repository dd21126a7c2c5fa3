#pragma once

#include "games/common/LevelElement.h"
#include "games/mahjong/MahjongBoard.h"
#include "games/mahjong/MahjongCombo.h"
#include "games/mahjong/MahjongTray.h"

namespace games {

class MahjongGame;

/// Plays the tile-matching levels. There is no clock and no loss: a level ends when its board is empty.
class MahjongInterface : public LevelElement {
public:
    explicit MahjongInterface(MahjongGame& holder);

    void emptyTray() { undoContainer->clear(); }

protected:
    void beginLevel() override;
    void abandonLevel() override;
    void skipLevel() override;

private:
    MahjongBoard::Pairs getLevelTilesToPlay(const platform::XmlElement& scene);
    void showBackground(const platform::XmlElement& scene);
    void onAddedToStage();
    void setPaused(bool paused);

    void mouseDown(const MahjongBoard::Tile& tile);
    void select(const MahjongBoard::Tile& tile);
    void removePair(const MahjongBoard::Tiles& pair);
    void moveToTray(const MahjongBoard::Tiles& pair);
    void addScore();
    void showScoreText(int points);
    void showHint();
    void setHints(int count);
    void shuffleExistingPieces();

    void prepareToEnd();
    void showAdvanceButton();
    void endLevel(platform::Node& continueBtn);
    void nextLevel();

    platform::Weak<MahjongGame> holder;
    platform::Ref<MahjongTray> undoContainer = platform::make<MahjongTray>();

    platform::XmlElement levelRecord;
    platform::Ref<platform::Bitmap> backgroundBitmap;
    /// Null unless a level is under way.
    platform::Ref<MahjongBoard> chipsContainer;
    /// The selected tile, if any.
    MahjongBoard::Tile currentChip;
    /// The free tile that was pressed last.
    MahjongBoard::Tile lastChip;
    MahjongCombo combo;
    platform::Tween comboReset;
    platform::Handle advanceTap;
    int hintsAvailable = 0;
};

} // namespace games
