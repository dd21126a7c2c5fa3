/*
 * Plays the hidden-object app's modes as a player would and checks score, clock, hints, bonus
 * rounds, locks, saving and leaving. Tests either walk the menus with choose() or jump to a mode
 * and level with play(), often after useScene() has put in a grid of plain objects so that totals
 * can be worked out by hand. Finds, misses and waits act on one running game, so each expected
 * number depends on the steps before it.
 */
#include "HiddenObjectPlayer.h"

namespace {

using namespace platform;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HiddenObjectPlay : public HiddenObjectPlayer {};

// buttons are the presses after Play that lead to the mode, and menu is the screen they must
// reach. menu also names the test, so it has to be unique.
struct Way {
    std::vector<std::string> buttons;
    const char* menu;
};

class HiddenObjectModes : public HiddenObjectPlayer, public testing::WithParamInterface<Way> {};

TEST_P(HiddenObjectModes, AreReachedFromTheTitleAndPlayedIntoTheNextLevel) {
    choose({"Play"});
    choose(GetParam().buttons);
    choose({"Normal"});
    harness.tap({90, 210});
    settle();
    ASSERT_EQ(host.menu(), GetParam().menu);
    if (isOn("showStoryText") && host.has("Search"))
        choose({"Search"});

    int finds = 0;
    for (; host.number("itemsLeft") > 0; ++finds)
        findOne();
    EXPECT_GE(finds, 9);
    EXPECT_GE(host.number("score"), 50 * finds);
    EXPECT_EQ(harness.timesPlayed("missedClick"), 0);
    EXPECT_THAT(popups(), Contains("Good Job!"));

    tapContinue();
    EXPECT_EQ(host.menu(), GetParam().menu);
    EXPECT_EQ(host.number("displayPageNumber"), 2);
    EXPECT_THAT(host.calls, Contains(HasSubstr("level_end")));
    EXPECT_FALSE(sought().empty());
    EXPECT_EQ(achievements(), 1);
}

INSTANTIATE_TEST_SUITE_P(, HiddenObjectModes,
                         testing::Values(Way{{"Classic", "Story"}, "interface_story"},
                                         Way{{"Classic", "Pictures"}, "interface_picture"},
                                         Way{{"Classic", "Shadows"}, "interface_shape"},
                                         Way{{"Classic", "Words"}, "interface_word"},
                                         Way{{"Classic", "Mixed"}, "interface_mixed"},
                                         Way{{"Find All"}, "interface_findAll"},
                                         Way{{"Groups"}, "interface_group"},
                                         Way{{"Training"}, "interface_train"}),
                         [](const auto& way) { return way.param.menu; });

TEST_F(HiddenObjectPlay, EveryLevelIsPlayedToTheWin) {
    host.set("casualMode", "true");
    choose({"Continue"});
    // In casual play one finished round ends the level. The recorded calls pile up over the whole
    // run, hence 33 achievements at the end.
    for (int level = 0; level < 33; ++level) {
        ASSERT_EQ(host.number("currentLevel"), level);
        choose({"Search"});
        finishRound();
        tapContinue();
    }
    EXPECT_EQ(host.menu(), "won");
    EXPECT_EQ(achievements(), 33);
}

TEST_F(HiddenObjectPlay, TrainingThatIsLeftMidwayReportsNoLevelEnd) {
    play("interface_train");
    findOne();
    choose({"pause", "Menu"});
    EXPECT_THAT(host.calls, testing::Not(Contains(HasSubstr("level_end"))));
}

TEST_F(HiddenObjectPlay, CasualPlayIsRememberedUnlessTheDetectiveSavedIt) {
    for (const std::string mode : {"interface_word", "detective"}) {
        host.doAction("setVar,casualMode,true;setVar,currentMode," + mode);
        host.notifyGame("qfwGamePausing");
        host.start("game.qfm");
        EXPECT_EQ(isOn("casualMode"), mode != "detective");
    }
}

TEST_F(HiddenObjectPlay, BonusRoundsGrowUntilTheObjectsRunOutAndThenTimeBecomesPoints) {
    // Thirteen objects make rounds of nine, one, two and the last one. Their finds are worth 50,
    // 100, 200 and 400 each, so the score goes 450, 550, 950, 1350.
    useScene(plainItems(13));
    play("interface_word");
    finishRound();
    EXPECT_TRUE(isOn("showBonusRoundMessage"));
    harness.advanceMs(500);
    // Eight misses are more than the five free ones, so without the shield they would cost time.
    miss(8);
    EXPECT_EQ(host.number("timeLeft"), 180) << "the offer stops the clock and shields the scene";

    choose({"Begin"});
    harness.advanceMs(1000);
    // One second of the first bonus round takes five off the clock, and one second of the second
    // takes nine.
    EXPECT_EQ(host.number("timeLeft"), 175);
    findOne();
    EXPECT_EQ(host.number("score"), 450 + 100);
    EXPECT_EQ(host.text("roundText"), " 2!");
    harness.advanceMs(1000);
    EXPECT_EQ(host.number("timeLeft"), 166);
    finishRound();
    EXPECT_EQ(host.number("score"), 550 + 2 * 200);
    EXPECT_EQ(host.number("itemsLeft"), 1) << "three are due, but only one is left";

    host.set("timeLeft", 27.5);
    findOne();
    ASSERT_TRUE(awaitContinue());
    // 27.5 seconds count as 28, each worth 10 points: five steps of 50 and three of 10 make 280,
    // for 1630 in all.
    EXPECT_EQ(host.number("score"), 950 + 400 + 5 * 50 + 3 * 10);
    EXPECT_EQ(host.text("timeDisplay"), "0:00");
    EXPECT_THAT(popups(), Contains("Time's Up!"));
}

TEST_F(HiddenObjectPlay, ALevelEndsOnceHoweverItIsPausedOrSkipped) {
    useScene(plainItems(3));
    host.set("cheatsOn", "true");
    play("interface_word");
    ASSERT_EQ(host.number("itemsLeft"), 3);
    // With 20 seconds left no bonus round is offered and the level goes straight to its end. A
    // bonus round is still offered with just under 25 seconds, as the test about leaving the app
    // relies on.
    host.set("timeLeft", 20);
    finishRound();
    EXPECT_FALSE(isOn("showBonusRoundMessage"));
    // The pauses, the skip key and the taps all come after the last find, while the level is
    // ending. None may end it again or pay twice, so the score has to be 3 * 50 + 20 * 10 = 350.
    for (int round = 0; round < 5; ++round) {
        harness.advanceMs(200);
        choose({"pause", "Resume"});
    }
    harness.key('N');
    miss(8);
    ASSERT_TRUE(awaitContinue());
    EXPECT_EQ(host.number("score"), 150 + 200);
    EXPECT_EQ(achievements(), 1);
}

TEST_F(HiddenObjectPlay, TheSkipKeyNeedsCheatsAndStopsTheClock) {
    useScene(plainItems(3), R"(onCompleteAction="setVar,sequel,yes")");
    play("interface_word");
    harness.key('N');
    EXPECT_EQ(achievements(), 0);
    host.set("cheatsOn", "true");
    // With one second left, a clock that kept running after the skip could lose the level before
    // the tap. The scene's own onCompleteAction then runs in place of the move to the next level,
    // so currentLevel stays 0.
    host.set("timeLeft", 1);
    harness.key('N');
    tapContinue();
    EXPECT_EQ(host.menu(), "interface_word");
    EXPECT_EQ(host.text("sequel"), "yes");
    EXPECT_EQ(host.number("currentLevel"), 0);
}

TEST_F(HiddenObjectPlay, AnUntimedLevelEndsWhenABonusRoundHasNothingToAsk) {
    useScene(plainItems(2));
    setAttribute("interface_word", "hiddenObject", "useTimer", "false");
    play("interface_word");
    // Without a clock the sixth miss costs 25 points instead of five seconds.
    miss(6);
    EXPECT_THAT(popups(), ElementsAre("-25"));
    finishRound();
    choose({"Begin"});
    ASSERT_TRUE(awaitContinue());
    EXPECT_EQ(host.number("score"), 100 - 25);
}

TEST_F(HiddenObjectPlay, FiveMissesAreFreeAndAFindGivesOneBack) {
    useScene(plainItems(3));
    play("interface_word");
    miss(5);
    EXPECT_EQ(host.number("timeLeft"), 180);
    miss();
    EXPECT_EQ(host.text("timeDisplay"), "2:55");
    EXPECT_THAT(popups(), ElementsAre("-5 sec"));
    // The find gives back one free miss, so of the next two only the second costs time, and 175
    // becomes 170.
    findOne();
    miss(2);
    EXPECT_EQ(host.number("timeLeft"), 170);

    host.set("casualMode", "true");
    miss();
    harness.advanceMs(300);
    EXPECT_EQ(host.number("timeLeft"), 170);
    // Nine misses but three sounds: the two that cost time and the one in casual play. Free misses
    // are silent.
    EXPECT_EQ(harness.timesPlayed("missedClick"), 3);
}

TEST_F(HiddenObjectPlay, TheClockWarnsAndLosesAndTheLevelCanBeTriedAgain) {
    play("interface_word", 2);
    // Half a second brings the clock to exactly 30, where the ticking has not begun yet; it starts
    // below that.
    host.doAction("setVar,chosenMode,interface_word;setVar,timeLeft,30.5");
    harness.advanceMs(500);
    EXPECT_FALSE(isTicking());
    harness.advanceMs(200);
    EXPECT_TRUE(isTicking());
    choose({"pause"});
    EXPECT_FALSE(isTicking());
    choose({"Resume"});
    EXPECT_TRUE(isTicking());
    host.set("timeLeft", 0.3);
    ASSERT_TRUE(host.awaitMenu("lose"));
    EXPECT_FALSE(isTicking());
    EXPECT_FALSE(isOn("gameInProgress"));

    choose({"Try Again"});
    EXPECT_EQ(host.menu(), "interface_word");
    EXPECT_EQ(host.number("currentLevel"), 2);
    EXPECT_EQ(host.text("timeDisplay"), "3:00");
}

TEST_F(HiddenObjectPlay, WinningAListUnlocksTheNext) {
    useScene(plainItems(1));
    choose({"Play", "Classic", "Earn Them"});
    // The button of a locked mode cannot be chosen, so choose() throws. Winning the pictures opens
    // the shadows, while the words stay locked.
    EXPECT_THROW(choose({"Shadows"}), Error);
    host.set("casualMode", "true");
    play("interface_picture", 1);
    findOne();
    tapContinue();
    ASSERT_EQ(host.menu(), "won");
    EXPECT_THAT(host.calls, Contains(HasSubstr("naturalWin")));

    host.start("game.qfm");
    EXPECT_TRUE(isOn("wordModeLocked"));
    choose({"Play", "Classic", "Shadows"});
    EXPECT_EQ(host.menu(), "selectHideMode");
}

TEST_F(HiddenObjectPlay, ContinueKeepsThisGamesModeAndDropsAnotherGames) {
    play("interface_group", 4);
    host.start("game.qfm");
    choose({"Continue"});
    EXPECT_EQ(host.menu(), "interface_group");
    EXPECT_EQ(host.number("currentLevel"), 4);

    // A saved mode that this game does not have falls back to the story mode.
    host.set("currentMode", "mahjong");
    host.notifyGame("qfwGamePausing");
    host.start("game.qfm");
    choose({"Continue"});
    EXPECT_EQ(host.menu(), "interface_story");
}

TEST_F(HiddenObjectPlay, HintsAreCountedOrRechargedAndNeverWasted) {
    useScene(plainItems(2));
    play("interface_word");
    host.set("hintsLeft", 1);
    // The second press comes with no hint left. It must neither take the count below zero nor play
    // the reveal again.
    choose({"hint", "hint"});
    EXPECT_EQ(host.number("hintsLeft"), 0);
    EXPECT_EQ(harness.timesPlayed("hintReveal"), 1);
    harness.advanceMs(600);
    EXPECT_EQ(object("Item0").colorTransform(), ColorTransform::tint(white));
    EXPECT_EQ(object("Item1").colorTransform(), ColorTransform());

    host.set("casualMode", "true");
    choose({"hint"});
    // The recharge takes about ten seconds, so showHint after 9.7 does nothing.
    harness.advanceMs(9700);
    host.doAction("showHint");
    EXPECT_EQ(harness.timesPlayed("hintReveal"), 2);
    ASSERT_TRUE(awaitOn("hintAvailable", 400));

    finishRound();
    // With nothing left to find, the hint keeps its full power.
    choose({"hint"});
    EXPECT_EQ(host.number("hintPower"), 1000);
}

TEST_F(HiddenObjectPlay, LeavingTheAppPausesAndLeavingTheLevelLeavesNothingBehind) {
    useScene(plainItems(2));
    play("interface_word");
    host.set("timeLeft", 25);
    harness.advanceMs(200);
    // Coming back to the app does not end the pause by itself, so the find below is refused until
    // Resume is pressed.
    host.notifyGame("qfwGamePausing");
    host.notifyGame("qfwGameResumed");
    const double paused = host.number("timeLeft");
    harness.advanceMs(500);
    findOne();
    EXPECT_EQ(host.number("timeLeft"), paused);
    EXPECT_EQ(host.number("score"), 0);

    choose({"Resume"});
    finishRound();
    ASSERT_TRUE(isOn("showBonusRoundMessage"));
    choose({"pause", "Menu"});
    harness.advanceMs(3000);
    EXPECT_EQ(host.menu(), "root");
    EXPECT_FALSE(isTicking() || isOn("showBonusRoundMessage") || isOn("gamePaused"));
    play("interface_word");
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(HiddenObjectPlay, TheStoryHoldsTheClockUntilItIsRead) {
    play("interface_story", 1);
    EXPECT_EQ(host.text("storyText"), host.text("story1"));
    // Resume ends the pause but not the story's hold on the clock, which lasts until Search is
    // pressed.
    host.notifyGame("qfwGamePausing");
    host.notifyGame("qfwGameResumed");
    choose({"Resume"});
    harness.advanceMs(500);
    EXPECT_EQ(host.number("timeLeft"), 180);
    choose({"Search"});
    harness.advanceMs(500);
    EXPECT_EQ(host.number("timeLeft"), 179.5);

    play("interface_story", 0);
    EXPECT_EQ(host.text("storyText"), host.text("scene0text"));
}

TEST_F(HiddenObjectPlay, ALevelThatCannotStartIsNamedAndCanBeLeft) {
    // A ghost cannot be searched for, so a scene with nothing else counts as having no object.
    useScene(sceneItem("Spook", {100, 100}, "ghost"));
    play("interface_group");
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("scene \"0\" has no object")));
    host.doAction("setVar,currentLevel,7;showMenu,interface_word");
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("no level 7")));

    host.doAction("showHint;startBonusRound;nextLevel;startGameTimer");
    choose({"pause", "Resume", "pause", "Menu"});
    EXPECT_EQ(host.menu(), "root");
}

} // namespace
