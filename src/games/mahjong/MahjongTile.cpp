/*
 * Builds a tile from a back and a face picture and animates it on the board. A caller first gives
 * the tile its place with setGridPosition, which notes where it stood before, and then calls
 * arrive, which glides from there or makes the first entrance. The highlight sits on the back
 * alone, while the grey look and the matching glow are filters of the whole tile, so removing a
 * highlight leaves a blocked tile grey.
 */
#include "games/mahjong/MahjongTile.h"

#include "framework/core/AssetLibrary.h"
#include "games/common/Plates.h"

#include <map>

namespace games {

using namespace platform;

namespace {

constexpr Size tileSize{MahjongTile::scaledTileWidth, MahjongTile::scaledTileHeight};
// The picture ends at 72 across and 91 down, short of the steps of 77.76 and 97.58, so the next
// tile in the row or column does not cover it.
constexpr Rect itemArea{5, 8, 67, 83};

// Neighbours overlap by the tile's side and shadow.
constexpr double columnStep = tileSize.width * 0.81;
constexpr double rowStep = tileSize.height * 0.82;
constexpr double topMargin = 10;
constexpr Point layerStep{-5, -5};

constexpr Point entryOffset{-50, -200};
constexpr double entrySeconds = 0.8;
constexpr double reshuffleSeconds = 0.5;

constexpr ColorAdjustment selectedLook{.brightness = 1.5, .contrast = 1.5};
constexpr double selectSeconds = 0.1;
constexpr double blinkSeconds = 0.3;
constexpr int blinkCount = 3;
constexpr GlowFilter matchGlow{.color = white, .blurX = 5, .blurY = 5, .strength = 2};
constexpr double matchGlowSeconds = 0.5;

/// A large board shows each picture many times, so each is fitted once and shared while a tile shows it.
struct FittedPictures {
    std::map<std::string, Weak<Picture>> bySource;
};

// The key is the source alone, so one source has to be asked for at one size. The entry is weak:
// once nothing shows the picture, the next call fits it again.
Ref<Bitmap> fitted(const std::string& source, Size size) {
    Weak<Picture>& shared = statics<FittedPictures>().bySource[source];
    if (shared)
        return make<Bitmap>(refTo(*shared));
    const Ref<Bitmap> bitmap = fittedBitmap(framework::AssetLibrary::getBitmap(source), size);
    shared = bitmap->picture();
    return bitmap;
}

// Place {3,0,1} gives x = 3 * 77.76 - 5 = 228.28 and y = 10 + 0 - 5 = 5.
Point placeOf(MahjongTilePosition position) {
    return Point{position.xPos * columnStep, topMargin + position.yPos * rowStep} + layerStep * position.zPos;
}

} // namespace

MahjongTile::MahjongTile(std::string source)
    : tileType(std::move(source)), tileBack(addChild(fitted("images/tileBack.png", tileSize))) {
    addChild(fitted(tileType, itemArea.size()))->setPosition(itemArea.origin());
    setHandCursor(true);
}

void MahjongTile::setGridPosition(MahjongTilePosition place, double duration) {
    gridPosition = place;
    movement.kill();
    // Has to come before the move, since arrive and the glide below start from here.
    saveOriginalPosition();
    setPosition(placeOf(place));
    if (duration > 0)
        glideFrom(originalPosition, duration, Ease::ExpoOut);
}

void MahjongTile::arrive(double delay) {
    if (alreadyPlaced) {
        glideFrom(originalPosition, reshuffleSeconds, Ease::SineInOut);
        return;
    }
    setVisible(false);
    movement = delayedCall(*this, delay, [this] {
        // Set only when the wait is over, so a tile whose wait is killed by setGridPosition still
        // makes its full entrance at the next arrive.
        alreadyPlaced = true;
        setVisible(true);
        glideFrom(position() + entryOffset, entrySeconds, Ease::StrongOut);
    });
}

void MahjongTile::glideFrom(Point start, double duration, Ease ease) {
    setPosition(start);
    movement = tween(*this, duration).position(placeOf(gridPosition)).ease(ease);
    movement.onComplete(*this, [this] { saveOriginalPosition(); });
}

void MahjongTile::markForFinding(bool isFree) {
    if (std::exchange(free, isFree) == isFree)
        return;
    setFilters(free ? Filters{} : Filters{ColorMatrixFilter::adjusting({.saturation = 0})});
    setHandCursor(free);
}

void MahjongTile::highlight() {
    tween(*tileBack, selectSeconds).adjustColor(selectedLook);
}

void MahjongTile::removeHighlight() {
    // A tween still running would bring the brightness back after the filters are cleared.
    killTweensOf(*tileBack);
    tileBack->setFilters({});
}

void MahjongTile::blink() {
    blinking.kill();
    // A blink cut short may have left the tile half faded, and the new one fades from the current
    // alpha.
    setAlpha(1);
    // Five repeats make six runs, three out and three back, so the tile ends fully visible after
    // 1.8 seconds.
    blinking = tween(*this, blinkSeconds).alpha(0).ease(Ease::SineInOut).repeat(2 * blinkCount - 1).yoyo();
}

void MahjongTile::startRemoval() {
    ignorePointer();
    removeHighlight();
    blinking.kill();
    setAlpha(1);
    Tween flash = tween(*this, matchGlowSeconds).tint(white).glow(matchGlow).repeat(1).yoyo();
    flash.onComplete(*this, [this] { setFilters({}); });
}

} // namespace games
