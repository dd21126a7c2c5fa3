#pragma once

#include "games/common/LevelClock.h"
#include "games/objectMemory/ObjectChooser.h"
#include "platform/display/Container.h"

namespace games {

/// The bonus round: objects appear one after another and are to be tapped in that order. Each round adds one
/// and speeds the clock up, until the owner removes the sequence.
class BonusSequence : public platform::Container {
public:
    BonusSequence(ObjectChooser chooser, LevelClock& clock) : chooser(std::move(chooser)), clock(&clock) {}

    void createBonusRound();

    /// The right object has been tapped; it carries the points.
    platform::Signal<double> scored;
    platform::Signal<> missed;

private:
    void createBonusItem();
    void displayBonusSequence();
    void onFinishShowing();
    void tapBonusItem(std::size_t index);

    ObjectChooser chooser;
    platform::Weak<LevelClock> clock;
    /// The next object to tap. The children are the sequence.
    std::size_t bonusIndex = 0;
    /// Seconds between two appearances.
    double bonusRoundItemDelay = 1;
};

} // namespace games
