/*
 * Poses a two-sided card by one number, 0 for the back and 1 for the front. `show` sets an end
 * value at once, while `turnTo` moves the value there frame by frame. `turning` holds the frame
 * callback, so cancelling it is what ends a turn.
 */
#include "games/common/TurningCard.h"

#include "games/common/Plates.h"
#include "games/common/PopupTexts.h"
#include "platform/tween/Ease.h"

namespace games {

using namespace platform;

namespace {

constexpr SolidPaint frontFill{white, 0.5};
constexpr Outline cardOutline{2, 0.75};
constexpr double questionMarkSize = 60;
constexpr double questionMarkOffset = 12;
constexpr double halfTurn = 180;

} // namespace

// The front is added first, so that the back lies over it, as `showBothSides` needs. `size` is
// declared ahead of both because `addSide` reads it.
TurningCard::TurningCard(Size size, SolidPaint backFill, const std::string& font)
    : size(size), frontContent(addSide()), backContent(addSide()), backPlate(backContent->add<Shape>()) {
    drawPlate(*frontContent->add<Shape>(), Rect::of(size), frontFill, cardOutline);
    paintBack(backFill);
    addGlowingText(*backContent, "?", {size.width / 2 - questionMarkOffset, 0}, {font, questionMarkSize});
    pose(0);
}

Ref<Container> TurningCard::addSide() {
    // The pivot stands on the middle line and its content is shifted back by the same half width,
    // so rotating the pivot turns the card about its middle.
    const auto pivot = add<Container>();
    pivot->setX(size.width / 2);
    const auto content = pivot->add<Container>();
    content->setX(-size.width / 2);
    return content;
}

void TurningCard::paintBack(SolidPaint fill) {
    drawPlate(backPlate->clear(), Rect::of(size), fill, cardOutline);
}

void TurningCard::show(Side side) {
    turning.cancel();
    pose(side == Side::Front ? 1 : 0);
}

void TurningCard::turnTo(Side side, Task onTurned) {
    // Also cancels an earlier turn, so two frame callbacks never pose the card against each other.
    show(side == Side::Front ? Side::Back : Side::Front);
    turning = everyFrame(*this, [this, side, startTime = nowMs(), onTurned = std::move(onTurned)] {
        const double progress = eased(Ease::CubicInOut, (nowMs() - startTime) / transTime);
        pose(side == Side::Front ? progress : 1 - progress);
        if (progress < 1)
            return;
        // Cancelled before the call; afterwards it would also stop a new turn that `onTurned` had
        // started.
        turning.cancel();
        if (onTurned)
            onTurned();
    });
}

void TurningCard::showBothSides() {
    turning.cancel();
    for (Container* side : {frontContent->parent(), backContent->parent()}) {
        side->setVisible(true);
        side->setRotationY(0);
    }
}

void TurningCard::pose(double turned) {
    // The front is half a turn behind, so that it ends up flat and is drawn sharp.
    Container& front = *frontContent->parent();
    Container& back = *backContent->parent();
    // At 0.25 the back shows at 45 degrees; at 0.75 the front shows at -45. Exactly 0.5 still
    // shows the back, edge on.
    front.setVisible(turned > 0.5);
    back.setVisible(!front.visible());
    front.setRotationY((turned - 1) * halfTurn);
    back.setRotationY(turned * halfTurn);
}

} // namespace games
