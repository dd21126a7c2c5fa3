/*
 * Runs the bonus round as a loop of showing and answering. createBonusRound stops the clock, adds
 * an object and replays the whole sequence; onFinishShowing restarts the clock and opens the
 * answers; the tap on the last object starts the next round. An object's child index is its place
 * in the sequence, so children must neither be reordered nor removed one by one.
 */
#include "games/objectMemory/BonusSequence.h"

#include "framework/GameState.h"
#include "games/common/Sounds.h"
#include "games/objectMemory/Targets.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double delayLostPerRound = 0.05;
constexpr double shortestDelay = 0.7;
constexpr double speedGainedPerRound = 1.8;
constexpr double fadeInSeconds = 0.2;
constexpr double pointsPerStep = 50;
constexpr Rgb showingColor = 0xFFFF00;

// Showing and tapping an object play the same sound, so the player can also follow the sequence by
// ear.
void playStepSound(std::size_t index) {
    playFoundSound(int(index) + 2);
}

// The two flags are set as opposites, so showing and answering exclude each other.
void setAnswering(bool answering) {
    GameState::vars().answeringBonusSequence.setFlag(answering);
    GameState::vars().showingBonusSequence.setFlag(!answering);
    setLoopPaused(!answering);
}

} // namespace

void BonusSequence::createBonusRound() {
    bonusIndex = 0;
    // The first round already waits 0.95 seconds, and from the sixth on it stays at 0.7.
    bonusRoundItemDelay = std::max(bonusRoundItemDelay - delayLostPerRound, shortestDelay);
    clock->timeSpeed += speedGainedPerRound;
    clock->stop();
    // The first round starts with two objects. Once the chooser has run out, nothing is added and
    // the sequence keeps its length.
    if (childCount() == 0)
        createBonusItem();
    createBonusItem();
    displayBonusSequence();
}

void BonusSequence::createBonusItem() {
    const XmlElement item = chooser.selectRandomItem();
    if (!item)
        return;
    const std::size_t index = childCount();
    const auto object = add<Container>();
    object->addChild(makeTargetCircle(item));
    object->addChild(makeObjectBitmap(item));
    object->pointerDown.connect(*this, [this, index] { tapBonusItem(index); });
}

void BonusSequence::displayBonusSequence() {
    setAnswering(false);
    setHandCursor(false);
    for (std::size_t index = 0; index < childCount(); ++index) {
        Node& object = *childAt(index);
        // Objects tapped in the round before are still hidden.
        object.setVisible(true);
        object.setAlpha(0);
        object.setFilters({strongGlow(showingColor)});
        Tween fadeIn = tween(object, fadeInSeconds).delay(double(index + 1) * bonusRoundItemDelay).alpha(1);
        fadeIn.onComplete(*this, [index] { playStepSound(index); });
    }
    // One delay after the last object: two objects at 0.95 seconds start to appear at 0.95 and
    // 1.9, and answering opens at 2.85.
    delayedCall(*this, double(childCount() + 1) * bonusRoundItemDelay, [this] { onFinishShowing(); });
}

void BonusSequence::onFinishShowing() {
    setAnswering(true);
    setHandCursor(true);
    clock->start();
    for (const Ref<Node>& object : children())
        object->setFilters({strongGlow(white)});
}

void BonusSequence::tapBonusItem(std::size_t index) {
    if (!GameState::vars().answeringBonusSequence.isTrue())
        return;
    // A wrong tap leaves bonusIndex alone, so the same object is still due.
    if (index != bonusIndex) {
        missed.emit();
        return;
    }
    playStepSound(index);
    childAt(index)->setVisible(false);
    // A round of three objects gives 50 + 100 + 150 = 300 points.
    scored.emit(pointsPerStep * double(++bonusIndex));
    if (bonusIndex == childCount())
        createBonusRound();
}

} // namespace games
