/*
 * Builds a chain of nested strips, in which each constructor makes the next, and bends it by
 * turning each strip against the one before. update() walks down the chain and adds up the angles
 * to learn which side of a strip is seen; show() repaints when that side changes. Sizes are worked
 * out as if the strips ran to the right, and orientation() converts them.
 */
#include "framework/transitions/pageTurn/Page.h"

#include "platform/base/Numbers.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

/// Each strip reaches this far under the next, so that nothing shines through between them.
constexpr double overlap = 2;

} // namespace

Page::Page(Ref<Picture> oldPicture, Ref<Picture> newPicture, int number, Direction direction)
    : oldScreen(std::move(oldPicture)), newScreen(std::move(newPicture)), number(number),
      direction(direction), paper(add<Shape>()) {
    if (number < NUM_COLS) {
        next = add<Page>(oldScreen, newScreen, number + 1, direction);
        next->setPosition(orientation().map({stripWidth(), 0}));
    }
}

Matrix Page::orientation() const {
    // Swapping x and y is its own inverse, so the same matrix serves both ways.
    return direction == Direction::Across ? Matrix{} : Matrix{0, 1, 1, 0};
}

Size Page::screenSize() const {
    return orientation().mapBounds(oldScreen->rect()).size();
}

void Page::update(Angles& angles, double parentAngle) {
    double turn = 0;
    // Five angles for six strips leave the last with none, so it turns by 0 and follows its
    // parent.
    if (!angles.empty()) {
        turn = toDegrees(direction == Direction::Across ? -angles.front() : angles.front());
        angles.pop_front();
    }
    direction == Direction::Across ? setRotationY(turn) : setRotationX(turn);
    show(std::abs(parentAngle + turn) > 90 ? Face::Back : Face::Front);
    if (next)
        next->update(angles, parentAngle + turn);
}

void Page::show(Face wanted) {
    // The face starts as None, so the first call paints whichever side is wanted.
    if (std::exchange(face, wanted) == wanted)
        return;
    const bool front = face == Face::Front;
    // At a width of 600 a strip is 50 wide. Strip 2 has screen x 400 at its left edge in front and
    // x 200 on its back, mirrored so that it reads rightly once turned over.
    const Matrix fromScreen = Matrix::translation({-screenSize().width / 2, 0})
                                  .then(Matrix::scaling(front ? 1 : -1, 1))
                                  .then(Matrix::translation({-number * stripWidth(), 0}));
    const Rect strip{0, 0, stripWidth() + (next ? overlap : 0), screenSize().height};
    paper->clear().fill(
        Path().addRect(orientation().mapBounds(strip)),
        PicturePaint{front ? oldScreen : newScreen, orientation().then(fromScreen).then(orientation())});
}

} // namespace framework
