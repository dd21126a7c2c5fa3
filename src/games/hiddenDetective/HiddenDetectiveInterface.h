#pragma once

#include "games/common/LevelClock.h"
#include "games/common/LevelElement.h"
#include "games/common/SceneLayer.h"
#include "games/hiddenDetective/DetectiveHints.h"
#include "games/hiddenDetective/MagnifyingGlass.h"
#include "games/hiddenDetective/PressTracker.h"
#include "games/hiddenDetective/TapMarks.h"
#include "games/hiddenDetective/Tutorial.h"

namespace games {

/// The game element "hiddenDetective": a scene in which three objects are found, one at a time. It makes and
/// registers the card row, "hiddenDetectiveItemList". docs/search-games.md gives the attributes of both.
class HiddenDetectiveInterface : public LevelElement {
public:
    HiddenDetectiveInterface();

    void stopTimer() { clock.stop(); }

private:
    void connectInput();
    void connectCards();
    void registerActions();

    void beginLevel() override;
    void buildScene(const platform::XmlElement& scene);
    void abandonLevel() override;
    void skipLevel() override { nextLevel(); }
    void pauseGame();
    void resumeGame();
    /// Whether the clock has anything left to do in this level.
    bool needsClock() const;

    void dealCards();
    /// Null from a find until the next deal.
    HiddenDetectiveItem* soughtItem() const;
    void pressed(platform::Point at);
    void processTap(platform::Point at);
    void missed(platform::Point at);
    void resetMissCount() { freeMissCount = 1; }
    void itemFound(HiddenDetectiveItem& item, platform::Point at);
    void showNextItemOrLevel();
    void nextItem();
    void nextLevel();

    platform::Ref<HiddenDetectiveDisplay> row = platform::make<HiddenDetectiveDisplay>();
    Tutorial tutorial{*row};
    LevelClock clock;
    PressTracker presses;

    // The layers, bottom first.
    platform::Ref<SceneLayer<HiddenDetectiveItem>> sceneLayer = add<SceneLayer<HiddenDetectiveItem>>();
    platform::Ref<platform::Container> toolLayer = add<platform::Container>();
    platform::Ref<DetectiveHints> hints = add<DetectiveHints>();
    platform::Ref<TapMarks> marks = add<TapMarks>(row->popupTextFont);

    Variant variant = Variant::Clues;
    /// Null outside tools mode.
    platform::Ref<SearchTool> tool;
    /// In the order asked for; empty without a level.
    HiddenDetectiveItems activeItemList;
    std::size_t activeItemIndex = 0;
    std::size_t foundItems = 0;
    /// Misses left before one costs a card.
    int freeMissCount = 1;
    /// While it is set, an empty clock does not lose the game.
    bool bonusRound = false;
};

} // namespace games
