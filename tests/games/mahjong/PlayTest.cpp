/*
 * Plays mahjong through its real menus, taps and keys, and checks scores, sounds, saved values and
 * what is on show. The fixture joins a GoogleTest fixture with MahjongPlayer, so each test gets a
 * game of its own that already stands in the level choice. Most tests deal a level, wait until the
 * tiles have glided in, and then act. Time moves only when the harness advances it, so the waits
 * are part of what is tested: they place a tap before, during or after an animation.
 */
#include "framework/SceneTextEffect.h"
#include "framework/menu/SceneThumb.h"
#include "games/mahjong/MahjongData.h"
#include "games/mahjong/MahjongPlayer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace games;
using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Mahjong : testing::Test, support::MahjongPlayer {
    // Gives access to the shared level data, so attributes set on the result hold for levels
    // started later. Throws for an index out of range.
    XmlElement levelRecord(std::size_t index) {
        return host.inside([&] { return MahjongData::xml().child("levelOrder").children().at(index); });
    }

    // Some tile must fit, as the result is used without a check for the end of the list.
    MahjongBoard::Tile findTile(const std::function<bool(const MahjongTile&)>& wanted) {
        const Tiles all = tiles();
        return *std::ranges::find_if(all, [&](const auto& tile) { return wanted(*tile); });
    }

    // The mark of a selection is a filter on the tile's first child; filters on the tile itself do
    // not count.
    static bool isSelected(const MahjongBoard::Tile& tile) { return !tile->childAt(0)->filters().empty(); }
};

/// The game in stretches that can run side by side; each leads into the next.
struct MahjongLevels : Mahjong, testing::WithParamInterface<std::pair<int, int>> {};

// Starts only the first level by hand. Each later one must be reached by clearing the board and
// tapping the scene, so a broken passage shows up as a wrong page number.
TEST_P(MahjongLevels, ArePlayedThroughByTaps) {
    const auto [first, last] = GetParam();
    startLevel(first);
    for (int level = first; level <= last; ++level) {
        ASSERT_EQ(host.number("displayPageNumber"), level + 1);
        // Level 0 has 18 tiles, or 9 pairs, and level 32 has 210, or 105 pairs.
        ASSERT_EQ(tiles().size(), 18 + 6 * level);
        EXPECT_EQ(host.number("score"), 0);
        EXPECT_THAT(tray(), IsEmpty());
        awaitDeal();
        clearBoard();
        // The tap must come after the cleared board is ready to advance, and the next wait covers
        // the change of level.
        harness.advanceMs(2100);
        tapScene();
        harness.advanceMs(1550);
        settle();
    }
    EXPECT_EQ(host.number("highestLevel"), last + 1);
    // Level 32 is the last. The other stretches end with the next level already open and the game
    // still in progress.
    EXPECT_EQ(host.menu(), last == 32 ? "won" : "mahjong");
    EXPECT_EQ(isOn("gameInProgress"), last != 32);
    EXPECT_EQ(std::ranges::count(host.calls, "reportGameState(level_end)"), last - first + 1);
}

// Together these cover levels 0 to 32 without a gap. Later stretches hold fewer levels because the
// boards grow: each comes to between about 800 and 1030 tiles.
INSTANTIATE_TEST_SUITE_P(, MahjongLevels,
                         testing::Values(std::pair{0, 15}, std::pair{16, 22}, std::pair{23, 28},
                                         std::pair{29, 32}));

TEST_F(Mahjong, MenusLeadInAndOutWhateverTheSharedSaveHolds) {
    harness.tap(*all<framework::SceneThumb>().at(1));
    settle();
    EXPECT_EQ(host.menu(), "selectLevel");
    press("back");

    // A saved level that is not a number, or is 33 and so one past the last, falls back to level
    // 0, while 4 is kept. The mode is set to a foreign value each time, and Continue must still
    // lead to mahjong.
    for (const auto& [saved, level] : {std::pair{std::nan(""), 0}, {33.0, 0}, {4.0, 4}}) {
        host.set("currentMode", "memory");
        host.set("savedLevel", saved);
        host.doAction("showMenu,root");
        press("Continue");
        ASSERT_EQ(host.menu(), "mahjong");
        EXPECT_EQ(host.number("currentLevel"), level);
        press("pause");
        press("Menu");
    }

    press("Play");
    EXPECT_TRUE(isOn("reached0") && isOn("reached4") && !isOn("reached5"));
    // The fourth thumb is level 3, with 18 + 3 * 6 = 36 tiles.
    harness.tap(*all<framework::SceneThumb>().at(3));
    settle();
    EXPECT_EQ(tiles().size(), 36);
    // Levels that were left unfinished are not reported as ended.
    EXPECT_THAT(host.calls, testing::Not(Contains("reportGameState(level_end)")));

    host.doAction("showMenu,root");
    press("Sounds");
    EXPECT_TRUE(harness.findText("Sounds: Off"));
    host.tap("close");
    EXPECT_TRUE(harness.runUntil([&] { return !host.isLoaded(); }));
}

TEST_F(Mahjong, PressesSelectSwitchAndDeselectButNeverALockedTile) {
    deal(2);
    tap(findTile([](auto& tile) { return !tile.availableToBeRemoved() && !tile.filters().empty(); }));
    EXPECT_EQ(harness.timesPlayed("chipTake"), 0);

    const auto one = findTile(&MahjongTile::availableToBeRemoved);
    // The second tile must be of another type, or the two taps would make a pair instead of moving
    // the selection.
    const auto other =
        findTile([&](auto& tile) { return tile.availableToBeRemoved() && tile.tileType != one->tileType; });
    tap(one);
    harness.advanceMs(150);
    tap(other);
    harness.advanceMs(150);
    EXPECT_TRUE(isSelected(other) && !isSelected(one));

    tap(other);
    harness.advanceMs(150);
    EXPECT_FALSE(isSelected(other));
    // The two takes are the two selections. The one drop is the final deselection, so switching
    // from one tile to the other makes no drop sound.
    EXPECT_EQ(harness.timesPlayed("chipTake"), 2);
    EXPECT_EQ(harness.timesPlayed("chipDrop"), 1);
    EXPECT_EQ(tiles().size(), 30);
}

TEST_F(Mahjong, QuickPairsBuildAComboAndLineUpInTheTray) {
    deal(4);
    std::vector<double> gains;
    // Each pause comes after its own pair and so decides what the next pair earns. The time
    // allowed shrinks as the combo grows: 2400 ms still keeps it going after the first pair, but
    // at the top 1400 ms does and 1600 ms does not.
    for (const double pauseMs : {2400, 2150, 1900, 1650, 1400, 1400, 1600, 2600, 900}) {
        const double before = host.number("score");
        ASSERT_TRUE(matchPair());
        harness.advanceMs(pauseMs);
        gains.push_back(host.number("score") - before);
    }
    // The gain rises by 150 a pair up to 900 and stays there. The pairs after the pauses of 1600
    // and 2600 ms start again at 150.
    EXPECT_THAT(gains, ElementsAre(150, 300, 450, 600, 750, 900, 900, 150, 150));
    EXPECT_EQ(harness.timesPlayed("Set6"), 2);

    const auto matched = tray();
    ASSERT_EQ(matched.size(), 18);
    // The newest tile lies leftmost and earlier ones follow 100 apart.
    for (const auto& [index, x] : {std::pair{17, 10.0}, {16, 110.0}, {15, 210.0}, {14, 310.0}})
        EXPECT_EQ(matched[index]->position(), (Point{x, 794}));
}

TEST_F(Mahjong, ThePointsAppearOnTheTilePressedLast) {
    deal(0);
    const Tiles pair = freePair();
    // Measured before the taps, because a matched tile leaves its place.
    const Rect place = pair[1]->globalBounds();
    tap(pair[0]);
    tap(pair[1]);
    ASSERT_TRUE(harness.runUntil([&] { return host.number("score") > 0; }));
    const Point middle = all<framework::SceneTextEffect>().at(0)->globalBounds().center();
    EXPECT_LT((middle - place.center()).length(), 20);
}

TEST_F(Mahjong, EachOfTenHintsBlinksAFreePairAndLeavesItWhole) {
    deal(20);
    for (int hint = 0; hint < 10; ++hint) {
        press("hint");
        harness.advanceMs(100);
        // The look of the blinking is checked for the first hint only; the others just use up the
        // supply.
        if (hint > 0)
            continue;
        Tiles blinking = tiles();
        // A blinking tile is told by its alpha, which differs from 1 at this moment.
        std::erase_if(blinking, [](const auto& tile) { return tile->alpha() == 1; });
        ASSERT_EQ(blinking.size(), 2);
        EXPECT_EQ(blinking[0]->tileType, blinking[1]->tileType);
        EXPECT_TRUE(blinking[0]->availableToBeRemoved() && blinking[1]->availableToBeRemoved());
    }
    // The eleventh request goes straight to the game. It must neither push the count below 0 nor
    // make a sound.
    host.doAction("showHint");
    EXPECT_EQ(host.number("hintsLeft"), 0);
    EXPECT_EQ(harness.timesPlayed("hintShake"), 10);
    harness.advanceMs(2000);
    // Once the blinking is over, every tile must be fully opaque again.
    EXPECT_TRUE(std::ranges::all_of(tiles(), [](const auto& tile) { return tile->alpha() == 1; }));

    press("pause");
    press("Restart");
    EXPECT_EQ(host.number("hintsLeft"), 10);

    deal(0);
    clearBoard();
    // On an empty board the hint is counted, from 10 to 9, but no shake is heard.
    press("hint");
    EXPECT_EQ(host.number("hintsLeft"), 9);
    EXPECT_EQ(harness.timesPlayed("hintShake"), 10);
}

TEST_F(Mahjong, ReshufflingKeepsThePairsAlsoWhileTheyAreStillBeingDealt) {
    startLevel(8);
    // The 66 tiles of level 8 need about 2670 ms to be dealt, so the shuffle strikes in the middle
    // of it.
    harness.advanceMs(900);
    const Tiles before = tiles();
    harness.key('1');
    awaitDeal();
    // The same tile objects must remain, in whatever order; a shuffle only gives them new places.
    EXPECT_THAT(tiles(), testing::UnorderedElementsAreArray(before));
    for (const auto& tile : tiles()) {
        const auto [column, row, layer] = tile->myPos();
        EXPECT_TRUE(tile->visible());
        // Each layer is shifted 5 to the left and 5 up. A tile in column 1, row 2, layer 1 lies at
        // x 72.76 and y 200.16.
        EXPECT_NEAR(tile->x(), column * 77.76 - layer * 5, 1e-6);
        EXPECT_NEAR(tile->y(), 10 + row * 97.58 - layer * 5, 1e-6);
    }
    EXPECT_NEAR(board().bounds().center().x, 300, 1e-6);
    EXPECT_NEAR(board().bounds().center().y, 400, 1e-6);
    // Clearing the board shows that each tile still has its partner after the shuffle.
    clearBoard();
}

TEST_F(Mahjong, AClearedBoardAdvancesOnceHoweverOftenItIsTapped) {
    deal(2);
    clearBoard();
    harness.advanceMs(1900);
    // Too early: neither the tap nor the shuffle key may bring the advance forward or set it off
    // twice.
    tapScene();
    harness.key('1');
    EXPECT_FALSE(harness.findText("Tap to Advance"));
    harness.advanceMs(3000);
    EXPECT_TRUE(harness.findText("Tap to Advance"));
    EXPECT_EQ(harness.timesPlayed("sceneAdvance"), 1);

    tapScene();
    // The second tap falls into the change of level. Level 3 in the save, not 4, shows that it was
    // ignored.
    harness.advanceMs(200);
    tapScene();
    harness.advanceMs(4000);
    EXPECT_EQ(host.number("savedLevel"), 3);
    EXPECT_FALSE(harness.findText("Tap to Advance"));
    EXPECT_EQ(std::ranges::count_if(host.calls, [](auto& call) { return call.starts_with("showAdv"); }), 1);
}

TEST_F(Mahjong, TheBackgroundIsGreyUntilClearedAndFadesOverTheNextOne) {
    // Looks at direct children only and keeps their order, so a later entry is drawn over an
    // earlier one.
    const auto backgrounds = [this] {
        std::vector<Ref<Bitmap>> found;
        for (const auto& child : all<MahjongInterface>().at(0)->children()) {
            if (auto* bitmap = dynamic_cast<Bitmap*>(child.get()))
                found.push_back(refTo(*bitmap));
        }
        return found;
    };
    const auto colouring = [](const Node& node) {
        const auto matrix = std::ranges::find_if(node.filters(), [](const Filter& filter) {
            return std::holds_alternative<ColorMatrixFilter>(filter);
        });
        // A node without a colour matrix is treated as having the neutral one, so both ways of
        // showing full colour compare equal.
        return matrix == node.filters().end() ? ColorMatrixFilter::adjusting({})
                                              : std::get<ColorMatrixFilter>(*matrix);
    };
    const ColorMatrixFilter grey = ColorMatrixFilter::adjusting({.saturation = 0});

    deal(0);
    ASSERT_EQ(backgrounds().size(), 1);
    const Ref<Bitmap> first = backgrounds()[0];
    EXPECT_EQ(colouring(*first), grey);
    clearBoard();
    harness.advanceMs(3100);
    EXPECT_EQ(colouring(*first), ColorMatrixFilter::adjusting({}));

    tapScene();
    harness.advanceMs(1550);
    settle();
    const auto shown = backgrounds();
    // The new background lies below in grey, while the old one still covers it at full alpha and
    // is removed once it has faded.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(colouring(*shown[0]), grey);
    EXPECT_EQ(shown[1]->picture(), first->picture());
    EXPECT_EQ(shown[1]->alpha(), 1);
    harness.advanceMs(3600);
    EXPECT_EQ(backgrounds().size(), 1);
}

TEST_F(Mahjong, ThePausePanelHidesBoardAndTrayAndLeavingTakesThemAlong) {
    deal(0);
    matchPair();
    host.notifyGame("qfwGamePausing");
    harness.advanceMs(1000);
    EXPECT_FALSE(support::isShowing(*tray().at(0)));
    // Aims at a tile under the panel. The count of takes stays at the 2 from the pair matched
    // before.
    harness.tap(tiles().front()->localToGlobal({39, 49}));
    EXPECT_EQ(harness.timesPlayed("chipTake"), 2);

    press("Resume");
    EXPECT_TRUE(support::isShowing(*tray().at(0)));
    clearBoard();
    // Leaves between the clearing and the advance. The advance that was due must not happen later
    // in the menu.
    press("pause");
    press("Menu");
    harness.advanceMs(5000);
    harness.key('1');
    EXPECT_THAT(all<MahjongTile>(), IsEmpty());
    EXPECT_EQ(harness.timesPlayed("sceneAdvance"), 0);
    EXPECT_FALSE(isOn("gamePaused"));
}

TEST_F(Mahjong, TheSkipKeyNeedsCheatsAndLevelActionsReplaceTheAdvance) {
    // Set before the level is entered, so that the actions are there when it starts and when it is
    // completed.
    levelRecord(1).setAttribute("onEnterAction", "setVar,entered,true");
    levelRecord(1).setAttribute("onCompleteAction", "showMenu,help");
    startLevel(0);
    harness.key('N');
    EXPECT_EQ(host.number("currentLevel"), 0);

    host.set("cheatsOn", "true");
    // Pressed twice at once, the key still leads just from level 0 to level 1.
    harness.key('N');
    harness.key('N');
    settle();
    EXPECT_TRUE(isOn("entered"));
    harness.key('N');
    // The level's own action opens the help menu in place of the advance, so the current level
    // stays 1.
    EXPECT_EQ(host.menu(), "help");
    EXPECT_EQ(host.number("currentLevel"), 1);
}

TEST_F(Mahjong, AMissingSceneIsNamedAndLeavesTheMenusUsable) {
    levelRecord(0).setAttribute("name", "cellar");
    startLevel(0);
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("cellar")));
    // With no board to work on, the hint, the shuffle and the pause must still be harmless.
    press("hint");
    harness.key('1');
    press("pause");
    press("Menu");
    EXPECT_EQ(host.menu(), "root");
}

} // namespace
