/*
 * Checks the arithmetic of the memory game's rules and the order in which objects are drawn for a
 * level. The rules are plain values, so tables of settings and expected results cover them. The
 * chooser picks at random, so its test repeats whole draws and looks at which names came first.
 */
#include "games/objectMemory/MemoryRules.h"
#include "games/objectMemory/ObjectChooser.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace {

using namespace games;
using namespace platform;

TEST(MemoryRules, TheClockGivesEachObjectItsShareOfRealTime) {
    // Twelve objects in 84 seconds is 7 each. The challenge row gives 21 / 4 = 5.25, three
    // quarters of that, and a matching round shrinks from 30 to 22.5 by the same ratio.
    const std::pair<MemoryRules, double> realSeconds[] = {
        {{}, 21},
        {{.levelSize = 12}, 84},
        {{.challenge = true, .levelSize = 4}, 21},
        {{.matching = true}, 30},
        {{.matching = true, .challenge = true}, 22.5},
        {{.matching = true, .preview = false}, 21},
        {{.matching = true, .casual = true}, 21},
    };
    for (const auto& [rules, seconds] : realSeconds)
        EXPECT_NEAR(180 / rules.timeSpeed(), seconds, 1e-9);
}

TEST(MemoryRules, TheLevelSizeAdaptsWithinItsLimits) {
    // Outside matching the size moves one step up or down and stays within 3 to 12. Matching grows
    // even after an imperfect round, stops at 9, and pulls a larger size such as 12 back to 9.
    const struct {
        bool matching, perfect;
        int size, next;
    } cases[] = {{false, true, 3, 4}, {false, true, 12, 12}, {false, false, 7, 6}, {false, false, 3, 3},
                 {true, false, 8, 9}, {true, true, 9, 9},    {true, true, 12, 9}};
    for (const auto& [matching, perfect, size, next] : cases)
        EXPECT_EQ((MemoryRules{.matching = matching, .levelSize = size}.nextLevelSize(perfect)), next)
            << size;
}

TEST(MemoryRules, OnlyMatchingRewardsAStreak) {
    const auto item = XmlElement::parse(R"(<item points="120"/>)", "item");
    EXPECT_EQ((MemoryRules{.matching = true, .challenge = true}.points(item, 2)), 480);
    EXPECT_EQ(MemoryRules{}.points(item, 2), 120);
}

TEST(ObjectChooser, PrefersObjectsApartAndInViewButTakesTheRestInTheEnd) {
    const support::Harness harness;
    const auto named = [](const std::string& name, Point corner) {
        return ObjectChooser::Candidate{XmlElement::parse("<" + name + "/>", name),
                                        {corner.x, corner.y, 40, 40}};
    };
    // The two "near" boxes leave a gap of 179 - 100 - 40 = 39, too little for the spacing of 70.
    // The corners at 704 and 705 sit on either side of the lower limit of the view.
    const std::vector candidates{named("near", {100, 100}), named("near", {179, 100}),
                                 named("far", {400, 704}),  named("out", {100, 705}),
                                 named("out", {-21, 300}),  named("out", {581, 300}),
                                 named("out", {400, -21})};
    for (int round = 0; round < 20; ++round) {
        ObjectChooser chooser(candidates, 70);
        std::vector<std::string> names;
        while (const XmlElement item = chooser.selectRandomItem())
            names.emplace_back(item.name());
        // Has to come before the resize, which would pad a list that is too short with empty
        // names.
        ASSERT_EQ(names.size(), candidates.size());
        names.resize(2);
        EXPECT_THAT(names, testing::UnorderedElementsAre("near", "far"));
    }
}

} // namespace
