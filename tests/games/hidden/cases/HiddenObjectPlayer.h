/*
 * Adds to Searcher what the hidden-object tests share: plain scenes on a grid, finishing a round,
 * getting past the end of a level and counting achievements.
 */
#pragma once

#include "games/hidden/support/Searcher.h"
#include "games/hiddenObject/HiddenObjectInterface.h"

#include <gmock/gmock.h>

namespace support {

class HiddenObjectPlayer : public testing::Test, public Searcher {
protected:
    using Entry = games::HiddenObjectDisplayItem;

    HiddenObjectPlayer() : Searcher({.app = "hidden-object"}) {}

    /// That many "normal" objects, named "Item0" and so on, far apart.
    static std::string plainItems(int count) {
        std::string items;
        // Four to a row: Item5 lands in column 1 of row 1, at {220, 270}.
        for (int index = 0; index < count; ++index)
            items +=
                sceneItem("Item" + std::to_string(index), {100.0 + index % 4 * 120, 150.0 + index / 4 * 120});
        return items;
    }

    /// Finds as many objects as the round asks for.
    void finishRound() {
        // The count is taken once, so the loop stops after this round even if its last find brings
        // up another.
        for (double left = host.number("itemsLeft"); left > 0; --left)
            findOne();
    }

    bool awaitContinue() {
        const auto element = all<games::HiddenObjectInterface>().at(0);
        return harness.runUntil([&] { return element->tapToContinue(); }, 8000);
    }

    void tapContinue() {
        // A timeout leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(awaitContinue());
        harness.tap({300, 880});
        settle();
    }

    int achievements() const {
        return int(std::ranges::count_if(
            host.calls, [](const auto& call) { return platform::contains(call, "completed"); }));
    }
};

} // namespace support
