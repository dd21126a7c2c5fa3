#pragma once

#include "games/common/LevelClock.h"
#include "games/common/LevelElement.h"
#include "games/objectMemory/MemoryRules.h"

namespace games {

class BonusSequence;
class ObjectChooser;
class ObjectMemoryDisplay;

/// Plays the memory levels: the scene, the objects to memorise, the clock, and what follows a level. Its
/// list, the element "objectMemoryItemList", takes the player's answers and has to follow it in the menu.
class ObjectMemoryInterface : public LevelElement {
public:
    ObjectMemoryInterface();

    // For the list.
    const MemoryRules& rules() const { return levelRules; }
    /// Starts the clock, and offers the hints that are counted.
    void startLevel();
    void stopTimer();
    void removeFlashingSpots();
    /// Takes five real seconds off the clock and says so at the pointer. That may end the level.
    void penalize();
    /// The last object has been put back or paired.
    void finishLevel();

    /// No drop of this level has been wrong.
    bool perfectRound = true;

    // Each instruction shows once in a run of the module.
    bool firstPlayDrag = true;
    bool firstMatching = true;
    bool firstMatchingPreview = true;
    bool secondMatchingPreview = false;

protected:
    void beginLevel() override;
    void abandonLevel() override;
    void skipLevel() override { nextLevel(); }

private:
    using Items = std::vector<platform::XmlElement>;

    ObjectChooser makeChooser() const;
    Items chooseObjects() const;
    void addItemsToInterface(const Items& memorizeObjectList);
    void addFlashingSpots(const Items& memorizeObjectList);
    void startPlaceItems();

    void rechargeHint();
    void showHint();
    void onTimeOut();
    void pauseGame();
    void resumeGame();

    void awardBonusPoints();
    void startBonusRound();
    void runBonusSequence();
    void endBonusRound();
    void showNextVisible(double delay);
    void nextLevel();

    platform::Ref<ObjectMemoryDisplay> objectDisplay;
    LevelClock clock;
    bool firstBonus = true;

    /// Absent unless a level is under way.
    platform::XmlElement currentSceneData;
    MemoryRules levelRules;
    platform::Weak<platform::Container> flashingSpots;
    platform::Weak<BonusSequence> bonusSequence;
    bool bonusRound = false;
    /// The pause has stopped the clock.
    bool clockHeld = false;
};

} // namespace games
