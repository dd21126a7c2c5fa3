#pragma once

#include "games/objectMemory/BonusSequence.h"
#include "games/objectMemory/ObjectMemoryDisplay.h"
#include "games/support/PlayedGame.h"

namespace support {

class MemoryPlayer : public PlayedGame {
public:
    using Spot = platform::Ref<games::ObjectMemoryPlacementSpot>;
    using Entry = games::ObjectMemoryDisplayItem;

    MemoryPlayer() : PlayedGame({.app = "memory"}) {}

    /// Goes from the title to the level choice. `options` are the switches to flip on the way.
    void choose(const std::string& wayOfPlay, const std::vector<std::string>& options = {}) {
        press("Play");
        press(wayOfPlay);
        for (const std::string& option : options)
            host.tap(option);
        press("Start");
    }

    /// Starts the first level of that way of play, and ends its memorising.
    void play(const std::string& wayOfPlay, const std::vector<std::string>& options = {}) {
        choose(wayOfPlay, options);
        startLevel(0);
        startAnswering();
    }

    void startAnswering() {
        if (!isOn("matchingMode")) {
            press("Ready!");
            return;
        }
        harness.advanceMs(std::exchange(hasReadInstructions, true) ? 350 : 1550);
        tapNothing();
    }

    /// On the bar, between its knobs and wells.
    void tapNothing() { harness.tap({225, 1018}); }

    std::vector<Spot> spots() const { return all<games::ObjectMemoryPlacementSpot>(); }
    static platform::Point centerOf(const Spot& spot) {
        return spot->parent()->localToGlobal(spot->center());
    }

    void drop(const Entry& entry, platform::Point at) { harness.drag(entry.globalBounds().center(), at, 1); }

    /// Drags the entry onto the circle, or taps the two.
    void answer(const Entry& entry, const Spot& spot) {
        const platform::Point circle = centerOf(spot);
        if (isOn("matchingMode")) {
            harness.tap(entry);
            harness.tap(circle);
        } else {
            drop(entry, circle);
        }
    }
    void answerRight(const Spot& spot) { answer(*spot->correctItem, spot); }
    void answerWrong() { answer(*spots().at(1)->correctItem, spots().at(0)); }

    /// Where circles overlap, a drop goes to the first and a tap to the last.
    void solve() {
        auto open = spots();
        if (isOn("matchingMode"))
            std::ranges::reverse(open);
        for (const Spot& spot : open)
            answerRight(spot);
    }

    std::vector<platform::Ref<platform::Node>> sequence() const {
        return all<games::BonusSequence>().at(0)->children();
    }
    void tapInSequence(std::size_t index) { harness.tap(*sequence().at(index)); }

    void beginBonusRound() {
        awaitOn("showBonusRoundMessage");
        press("Begin");
        tapNothing();
    }

private:
    bool hasReadInstructions = false;
};

} // namespace support
