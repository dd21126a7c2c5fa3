#pragma once

#include "games/common/LevelClock.h"
#include "games/common/LevelElement.h"
#include "games/common/PopupTexts.h"
#include "games/common/SceneLayer.h"
#include "games/hiddenObject/FindRounds.h"
#include "games/hiddenObject/MissPenalties.h"
#include "games/hiddenObject/SceneZoom.h"

namespace games {

/// The game element "hiddenObject": a scene in which listed objects are found against the clock. It makes and
/// registers the list, "itemList". docs/search-games.md gives the attributes of both.
class HiddenObjectInterface : public LevelElement {
public:
    HiddenObjectInterface();

    void stopTimer() { clock.stop(); }
    /// The level is over, and a tap on the scene or the list leaves it.
    bool tapToContinue() const { return phase == Phase::ContinueWait; }

private:
    enum class Phase { NoLevel, Finding, TimeIntoPoints, LevelEnd, ContinueWait };

    void registerActions();
    void beginLevel() override;
    void buildScene(const platform::XmlElement& scene);
    void abandonLevel() override;
    void skipLevel() override { nextLevel(); }
    /// Ends the clock, its warning, the bonus offer and whatever the phase before was waiting for.
    void stopPlay();
    void resumeGame();
    void tick();

    void mouseClick(platform::Point stagePoint);
    void itemFound(HiddenObjectItem& item, platform::Point at);
    void showHint();
    void revealHint();
    HiddenObjectItem* firstActiveItem() const;

    void allItemsFound();
    void decideBonus();
    void startBonusRound();
    /// For a round that could choose no object.
    void runOutOfObjects();
    void runOutOfTime();
    void awardBonusPoints();
    /// Ends the level, once. `nextLevel2` leaves it.
    void nextLevel();
    void showEndMessage();
    void nextLevel2();

    platform::Ref<SceneLayer<HiddenObjectItem>> sceneLayer = add<SceneLayer<HiddenObjectItem>>();
    /// Null unless `useZoom` was "true" when the element was made.
    platform::Ref<SceneZoom> zoom;
    platform::Ref<PopupTexts> popups;
    platform::Ref<HiddenObjectFindTheseDisplay> list;
    LevelClock clock;

    Phase phase = Phase::NoLevel;
    /// Present in every phase but `NoLevel`.
    std::optional<FindRounds> rounds;
    bool levelUseBonus = true;
    MissPenalties misses;
};

} // namespace games
