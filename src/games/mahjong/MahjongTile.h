#pragma once

#include "games/mahjong/MahjongTilePosition.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace games {

/// One tile, with its looks and its movements. Times are in seconds.
class MahjongTile : public platform::Container {
public:
    static constexpr double scaledTileWidth = 96;
    static constexpr double scaledTileHeight = 119;

    /// `source` is the asset name of the picture on its face.
    explicit MahjongTile(std::string source);

    /// Two tiles match when their types are equal.
    const std::string tileType;

    MahjongTilePosition myPos() const { return gridPosition; }
    /// Puts it in that place; with a duration it glides there.
    void setGridPosition(MahjongTilePosition position, double duration = 0);
    void saveOriginalPosition() { originalPosition = position(); }
    /// Brings it to the place that it has just been given: the first time from above and after `delay`, later
    /// from where it was.
    void arrive(double delay);

    bool availableToBeRemoved() const { return free; }
    /// A tile that is not free is grey.
    void markForFinding(bool isFree);

    void highlight();
    void removeHighlight();
    void blink();
    /// Lights it up as matched. It takes no more presses.
    void startRemoval();

private:
    void glideFrom(platform::Point start, double duration, platform::Ease ease);

    platform::Ref<platform::Bitmap> tileBack;
    MahjongTilePosition gridPosition;
    /// Where its last glide has left it, or has brought it so far.
    platform::Point originalPosition;
    platform::Tween movement;
    platform::Tween blinking;
    bool alreadyPlaced = false;
    bool free = true;
};

} // namespace games
