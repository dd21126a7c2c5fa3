#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/events/Schedule.h"

namespace games {

/// A card that turns over about its vertical middle line. It starts face down, with a "?" on its back.
class TurningCard : public platform::Container {
public:
    enum class Side { Back, Front };

    /// Milliseconds of a turn, which goes on while the tweens are paused.
    static constexpr double transTime = 500;

    TurningCard(platform::Size size, platform::SolidPaint backFill, const std::string& font);

    /// Takes the face's content: from (0, 0) to the card's size, as the player will see it.
    platform::Container& face() { return *frontContent; }
    void paintBack(platform::SolidPaint fill);

    /// At once; a turn under way ends without its `onTurned`.
    void show(Side side);
    /// Starts from the other side, whatever showed before. `onTurned` may capture whatever owns the card.
    void turnTo(Side side, platform::Task onTurned = {});
    /// Both faces flat, the back over the front, for a card that only lies under a picture.
    void showBothSides();

private:
    /// Adds a container that turns, and gives the one inside it whose origin is the card's corner.
    platform::Ref<platform::Container> addSide();
    /// At 0 the card lies face down, and at 1 face up.
    void pose(double turned);

    platform::Size size;
    platform::Ref<platform::Container> frontContent;
    platform::Ref<platform::Container> backContent;
    platform::Ref<platform::Shape> backPlate;
    platform::Handle turning;
};

} // namespace games
