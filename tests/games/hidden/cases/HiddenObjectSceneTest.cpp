/*
 * Checks how a scene is built, searched, zoomed, drawn and listed. Most tests put known objects at
 * known places with useScene(), start a mode with play(), and compare positions, colours or texts
 * with values worked out from that layout. Objects are 40 by 40 and the ground comes first among
 * objects(), so moving an item means working out again the taps and pixels that depend on it.
 */
#include "HiddenObjectPlayer.h"

#include <set>

namespace {

using namespace games;
using namespace platform;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class HiddenObjectScene : public HiddenObjectPlayer {
protected:
    static std::vector<std::string> namesOf(const Objects& found) {
        std::vector<std::string> names;
        for (const auto& each : found)
            names.push_back(each->myData.attribute("name"));
        return names;
    }
};

TEST_F(HiddenObjectScene, AlternativeLocationsGiveOneObjectAndDisplayItemsNone) {
    const std::string several = R"(multiLocation="true")";
    useScene(sceneItem("A", {100, 100}, "normal", several) + sceneItem("B", {100, 200}, " fea ture ") +
             sceneItem("A", {200, 100}) + sceneItem("Clue", {}, "display") +
             sceneItem("A", {300, 100}, "normal", several) + sceneItem("Spook", {100, 300}, "ghost"));
    play("interface_group");
    EXPECT_THAT(namesOf(objects()), ElementsAre("", "A", "B", "Spook"));
    EXPECT_EQ(object("A").x(), 100);

    host.set("scrambleMode", "true");
    // The set keeps each place once and in rising order, so the plays may reach the three places
    // in whatever order they like.
    std::set<double> places;
    for (int round = 0; round < 12; ++round) {
        play("interface_group");
        places.insert(object("A").x());
        ASSERT_FALSE(sought().empty()) << "a group level draws at least one object into play";
    }
    EXPECT_THAT(places, ElementsAre(100, 200, 300));
}

TEST_F(HiddenObjectScene, ARoundAsksForAlwaysThenFeatureThenNormalObjects) {
    useScene(plainItems(6) + sceneItem("F", {20, 20}, "feature") + sceneItem("Early", {20, 600}, "always") +
             sceneItem("Late", {20, 700}, "always", R"(points="75")"));
    host.doAction("setVar,itemsToFindPerLevel,4;setVar,challengeMode,true");
    play("interface_word");
    // Two "always" objects, the feature and one normal object make four. Names in this challenge
    // round lack their first letter, so F shows as "_", and the 75 points of Late count double.
    EXPECT_THAT(harness.texts(), IsSupersetOf({"_ate", "_arly", "_"}));
    EXPECT_EQ(sought().size(), 4u);

    harness.tap(object("Late"));
    EXPECT_EQ(host.number("score"), 150);
    EXPECT_THAT(harness.texts(), Contains("Late"));
    EXPECT_EQ(objects().back()->myData.attribute("name"), "Late");
    harness.advanceMs(1300);
    EXPECT_FALSE(object("Late").visible());
}

TEST_F(HiddenObjectScene, GroupsAreSearchedOneAtATimeUntilAllInPlayIsFound) {
    play("interface_group", 3);
    const auto findable = all<SceneLayer<HiddenObjectItem>>().at(0)->findableItems();
    // Counted before the first find, because found objects can leave the scene and would lower the
    // number.
    const auto inPlay = std::ranges::count_if(findable, &Node::visible);
    EXPECT_NEAR(double(inPlay) / double(findable.size()), 0.6, 0.2);
    for (int finds = 0; finds < inPlay; ++finds) {
        ASSERT_FALSE(isOn("waitingForNextLevel"));
        ASSERT_LE(host.number("itemsLeft"), sought().size());
        for (const auto& each : sought())
            ASSERT_EQ(each->myData.attribute("group"), host.text("levelGroupName"));
        findOne();
    }
    EXPECT_TRUE(isOn("waitingForNextLevel"));
}

TEST_F(HiddenObjectScene, ATapFindsTheNearestObjectWithinThirtyPixelsOfTheScreen) {
    useScene(sceneItem("Under", {100, 100}) + sceneItem("Over", {120, 100}) +
             sceneItem("Middle", {280, 390}));
    play("interface_word");
    // The point lies inside both boxes, and the object that was added later is taken.
    harness.tap({130, 120});
    EXPECT_THAT(namesOf(sought()), UnorderedElementsAre("Under", "Middle"));
    // Under ends at y 140, so a tap at 171 is 31 pixels away and misses, while 170 is 30 away and
    // finds it.
    harness.tap({120, 171});
    EXPECT_EQ(sought().size(), 2u);
    harness.tap({120, 170});
    EXPECT_EQ(sought().size(), 1u);

    // The zoom stops at 2, which makes the object 80 wide and puts its right edge at x 340. A tap
    // at 380 is 40 screen pixels off and misses, though that is only 20 in the scene's own
    // measure; 360 is 20 off and finds it.
    harness.pinch({300, 410}, 5);
    ASSERT_EQ(object("Middle").globalBounds(), (Rect{260, 370, 80, 80}));
    harness.tap({380, 410});
    EXPECT_EQ(sought().size(), 1u);
    harness.tap({360, 410});
    EXPECT_TRUE(sought().empty());
}

TEST_F(HiddenObjectScene, AZoomedScenePansBothWaysAndNeverShowsBeyondItsEdges) {
    useScene(plainItems(1));
    play("interface_word");
    const auto ground = [&] { return objects().front()->globalBounds(); };
    harness.pinch({300, 410}, 2);
    harness.pan({300, 410}, {40, -30});
    // Doubling about the centre puts the ground at {-300, -410}, and the pan adds {40, -30}.
    EXPECT_EQ(ground().origin(), (Point{-260, -440}));
    harness.pan({300, 410}, {900, -900});
    EXPECT_EQ(ground(), (Rect{0, -820, 1200, 1640}));
    // At twice the size Item0 starts at y -820 + 2 * 150 = -520, out of sight until the hint moves
    // the view.
    host.doAction("showHint");
    EXPECT_TRUE(sceneArea.contains(object("Item0").globalBounds().origin())) << "a hint is brought into view";
    harness.pinch({300, 410}, 0.1);
    EXPECT_EQ(ground(), sceneArea);
}

TEST_F(HiddenObjectScene, InColourModeAFindStaysInColourAndStopsPulsing) {
    useScene(plainItems(2));
    host.set("colorMode", "true");
    play("interface_word");
    const Rgb grey = harness.pixel({120, 170});
    EXPECT_EQ(channelOf(grey, Channel::Red), channelOf(grey, Channel::Green));
    host.doAction("showHint");
    harness.advanceMs(300);
    harness.tap({101, 151});
    harness.advanceMs(3200);
    // The centre of Item0, which was found; the next check is at the centre of Item1, which was
    // not.
    EXPECT_EQ(harness.pixel({120, 170}), 0xFF0000u);
    EXPECT_EQ(harness.pixel({240, 170}), grey);
}

TEST_F(HiddenObjectScene, HideModeFadesWhatCanBeFoundAndTheBuildAnimationHoldsTheClock) {
    useScene(plainItems(5));
    host.doAction("setVar,useHideMode,true;setVar,hideMode,hard");
    play("interface_word");
    EXPECT_EQ(object("Item0").alpha(), 0.6);
    EXPECT_EQ(objects().front()->alpha(), 1);

    host.set("disableSceneBuildAnimation", "false");
    play("interface_word");
    // At 450 ms the last object has yet to appear and the clock has not moved; 600 ms later both
    // have changed.
    harness.advanceMs(450);
    EXPECT_EQ(object("Item4").alpha(), 0);
    EXPECT_EQ(host.number("timeLeft"), 180);
    harness.advanceMs(600);
    EXPECT_EQ(object("Item4").alpha(), 1);
    EXPECT_LT(host.number("timeLeft"), 180);
}

TEST_F(HiddenObjectScene, AGhostComesAndGoes) {
    useScene(plainItems(1) + sceneItem("Spook", {100, 500}, "ghost"));
    play("interface_group");
    const SceneObject& ghost = object("Spook");
    EXPECT_EQ(ghost.alpha(), 0);
    EXPECT_TRUE(harness.runUntil([&] { return ghost.alpha() == 0.9; }, 60'000));
    // This wait starts with the ghost at 0.9, so reaching 0.1 shows it fading again.
    EXPECT_TRUE(harness.runUntil([&] { return ghost.alpha() == 0.1; }, 60'000));
}

TEST_F(HiddenObjectScene, TheListIsLaidOutAsItsItemSays) {
    useScene(plainItems(10));
    host.set("itemsToFindPerLevel", 10);
    play("interface_word");
    // Entry 5 is in the third column of the second row: 2 * 188 = 376, and one row is 36 high.
    EXPECT_EQ(all<Entry>().at(5)->position(), (Point{376, 36}));
    EXPECT_EQ(all<Entry>().at(9)->childCount(), 0u) << "a grid of nine has no cell for it";

    host.set("itemsToFindPerLevel", 1);
    play("interface_picture");
    findOne();
    choose({"Begin"});
    EXPECT_EQ(all<Entry>().at(0)->x(), 188) << "a lone entry takes the middle third";

    useScene(sceneItem("Ox", {100, 100}, "always") + sceneItem("Elephant", {200, 100}));
    host.set("itemsToFindPerLevel", 2);
    setAttribute("interface_word", "itemList", "layoutStyle", "default");
    play("interface_word");
    EXPECT_EQ(harness.findText("Ox")->globalBounds().y - harness.findText("Elephant")->globalBounds().y, 54);
}

TEST_F(HiddenObjectScene, ATrainListsPictureShadowAndNameAndMayShowAClueInstead) {
    useScene(sceneItem("Apple", {100, 100}, "normal", R"(customDisplay="true" displayBitmap="ground")"));
    play("interface_train");
    // The red picture comes first and its black shadow second, with the name as text. The one
    // reveal happens without a hint being asked for.
    EXPECT_EQ(harness.pixel({112, 888}), 0xFF0000u);
    EXPECT_EQ(harness.pixel({300, 888}), black);
    EXPECT_THAT(harness.texts(), Contains("Apple"));
    EXPECT_EQ(harness.timesPlayed("hintReveal"), 1);

    host.set("showAlternateDisplayItems", "true");
    play("interface_train");
    // 0x204060 is the ground's colour, so displayBitmap has taken the place of the apple's own
    // picture.
    EXPECT_EQ(harness.pixel({112, 888}), 0x204060u);
}

} // namespace
