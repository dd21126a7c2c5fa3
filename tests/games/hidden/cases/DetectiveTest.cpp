/*
 * Plays the detective mode from the outside: the tests set game variables, press buttons by name,
 * tap or hold the scene, move the harness clock on, and read back variables, texts, popups and
 * pixels. The fixture joins the googletest base to the Searcher helpers, and start() lays out
 * three objects whose places the pixel and position checks depend on. Settings go in before play
 * begins. Many checks sit close to a time limit, so an added wait or tap can change their outcome.
 */
#include "games/hidden/support/Searcher.h"
#include "games/hiddenDetective/HiddenDetectiveInterface.h"
#include "games/hiddenDetective/ParticleHint.h"

#include <gmock/gmock.h>

namespace {

using namespace games;
using namespace platform;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ClueType;

class Detective : public testing::Test, public Searcher {
protected:
    // Each string switches settings off and leaves the others at their defaults. words differs
    // from clues only in leaving wordMode alone, so it depends on that being on at the start.
    static constexpr const char* clues = "setVar,useFiltersAndTools,false;setVar,wordMode,false";
    static constexpr const char* words = "setVar,useFiltersAndTools,false";
    static constexpr const char* eraser = "setVar,useMagnifying,false";
    static constexpr const char* timed = "setVar,casualMode,false";

    Detective() : Searcher({.app = "hidden-detective"}) {}

    /// A small scene, with the glass unless the actions choose otherwise. Its objects are off the cover's
    /// grid.
    void start(const std::string& actions = {}) {
        useScene(sceneItem("Cup", {285, 245}) + sceneItem("Key", {85, 445}) + sceneItem("Hat", {485, 445}));
        host.doAction(actions);
        play("detective");
    }

    auto cards() const { return all<HiddenDetectiveClueCard>(); }
    std::vector<ClueType> cardTypes() const {
        std::vector<ClueType> types;
        for (const auto& card : cards())
            types.push_back(card->type());
        return types;
    }
    /// Every face has one title.
    int facesUp() const {
        return int(std::ranges::count_if(harness.texts(), [](const std::string& text) {
            return text.ends_with(":") || text.ends_with("HINT!");
        }));
    }
    void turnCard(std::size_t index) {
        harness.tap(*cards().at(index));
        harness.advanceMs(550);
    }
    // itemsLeft is read right after the find, because zero decides whether the next level or the
    // next item will be offered. A failed ASSERT leaves only this helper, so the calling test
    // would run on without the button having been pressed.
    void findAndGoOn() {
        findOne();
        const bool last = host.number("itemsLeft") == 0;
        ASSERT_TRUE(awaitOn(last ? "showNextLevel" : "showNextItem"));
        choose({last ? "Next Level" : "Next Item"});
    }
    void hold(Point at) {
        harness.press(at);
        harness.advanceMs(450);
    }
    /// Whether the sharp scene shows at the cup's corner, which the cover gives to the ground's block.
    bool cupIsSharp() { return harness.pixel({287, 247}) == 0xFF0000; }
};

struct Case {
    const char* button;
    bool timed;
    // The score of one object found with no card turned. The tools give a flat 100. Six unturned
    // cards give 1050, which fits 50 + 100 + 150 + 200 + 250 + 300.
    double pointsPerFind;
};

class DetectiveVariants : public Detective, public testing::WithParamInterface<Case> {};

TEST_P(DetectiveVariants, AreReachedFromTheTitleAndPlayedIntoTheNextLevel) {
    choose({"Play", GetParam().button});
    // Play starts out casual, so pressing Casual switches it off and gives a timed case.
    if (GetParam().timed)
        choose({"Casual"});
    choose({"Start"});
    harness.tap({90, 210});
    settle();
    ASSERT_EQ(host.menu(), "detective");
    findAndGoOn();
    findAndGoOn();
    EXPECT_EQ(host.number("timeLeft") < 180, GetParam().timed);
    findAndGoOn();
    EXPECT_EQ(host.number("score"), 3 * GetParam().pointsPerFind);
    EXPECT_EQ(host.number("displayPageNumber"), 2);
    EXPECT_EQ(sought().size(), 1u);
    EXPECT_FALSE(isOn("showNextLevel"));
}

INSTANTIATE_TEST_SUITE_P(, DetectiveVariants,
                         testing::Values(Case{"Glass", false, 100}, Case{"Eraser", true, 100},
                                         Case{"Clues", true, 1050}, Case{"Words", false, 1050}),
                         [](const auto& each) { return each.param.button; });

TEST_F(Detective, EveryLevelIsPlayedToTheWin) {
    host.doAction(clues);
    choose({"Continue"});
    // 33 levels of three finds make 99 passes, and find / 3 is the level: find 5 belongs to level
    // 1. Every second miss turns a card, so twelve misses turn all six.
    for (int find = 0; find < 33 * 3; ++find) {
        ASSERT_EQ(host.number("currentLevel"), find / 3);
        // With every card turned, the find is settled soonest.
        miss(12);
        findAndGoOn();
    }
    EXPECT_EQ(host.menu(), "won");
}

TEST_F(Detective, PlayIsCasualUnlessATimedCaseIsContinued) {
    for (const std::string mode : {"interface_word", "detective"}) {
        // The pausing notice makes the game save, and the restart loads what was saved. A timed
        // word game comes back casual, while a timed detective case stays timed.
        host.doAction("setVar,casualMode,false;setVar,currentMode," + mode);
        host.notifyGame("qfwGamePausing");
        host.start("game.qfm");
        EXPECT_EQ(isOn("casualMode"), mode != "detective");
    }
    choose({"Play"});
    EXPECT_TRUE(isOn("casualMode"));
}

TEST_F(Detective, CardsTurnFromTheLeftAndThoseLeftOverScore) {
    start(clues);
    EXPECT_THAT(cardTypes(), ElementsAre(OUTLINE, COLOR, LOCATION, WORD, PICTURE, HINT));
    EXPECT_THAT(popups(), ElementsAre(HasSubstr("leftmost card")));
    turnCard(1);
    EXPECT_EQ(facesUp(), 0);
    harness.tap(*cards()[0]);
    turnCard(1);
    EXPECT_EQ(facesUp(), 1) << "the second card waits for the first to finish turning";
    EXPECT_THAT(popups(), ElementsAre(HasSubstr("based on the clues")));
    turnCard(1);
    turnCard(2);
    EXPECT_THAT(popups(), ElementsAre(HasSubstr("X marks the spot")));
    turnCard(3);

    // Four of the six cards are turned. The two left over pay one after the other, 50 and then
    // 100, which makes the final 150.
    findOne();
    harness.advanceMs(1100);
    EXPECT_EQ(host.number("score"), 50);
    // The pause falls between the two payments. Its two seconds would be long enough for the
    // second one, so an unchanged score shows that the settling stands still as well.
    choose({"pause"});
    harness.advanceMs(2000);
    choose({"Resume"});
    EXPECT_EQ(host.number("score"), 50);
    ASSERT_TRUE(awaitOn("showNextItem", 1600));
    EXPECT_EQ(host.number("score"), 150);
    EXPECT_EQ(harness.timesPlayed("hintReveal"), 0);
    choose({"Next Item"});
    EXPECT_THAT(cardTypes(), ElementsAre(OUTLINE, LOCATION, COLOR, WORD, PICTURE, HINT));
}

TEST_F(Detective, EverySecondMissTurnsACardAndTheLastCardMakesTheObjectGlow) {
    start(words);
    all<DetectiveHints>().at(0)->useParticleHint = true;
    miss();
    turnCard(0);
    miss();
    harness.advanceMs(550);
    EXPECT_EQ(facesUp(), 1) << "a card's tap restarts the count";
    // With the miss before, this makes eight since the tap, so four more cards turn and five faces
    // show.
    miss(7);
    harness.advanceMs(550);
    EXPECT_EQ(facesUp(), 5);
    EXPECT_EQ(std::ranges::count(harness.texts(), "X"), 9);
    EXPECT_TRUE(sought().at(0)->filters().empty());

    // The first two of these misses turn the sixth card, the hint, which sets off the glow. The
    // other two find no card left to turn.
    miss(4);
    harness.advanceMs(300);
    EXPECT_FALSE(sought().at(0)->filters().empty());
    const Rect sparks = findAll<Bitmap>(*all<ParticleHint>().at(0)).at(0)->picture()->visibleBounds();
    EXPECT_TRUE(sparks.contains(sought().at(0)->bounds().center()));
    findOne();
    EXPECT_EQ(std::ranges::count(harness.texts(), "X"), 0);
    ASSERT_TRUE(awaitOn("showNextItem", 1300));
    EXPECT_EQ(host.number("score"), 0);
}

TEST_F(Detective, AHoldBringsUpTheLensAndIsNoTap) {
    start();
    EXPECT_FALSE(cupIsSharp());
    hold({300, 400});
    EXPECT_THAT(popups(), ElementsAre(HasSubstr("Drag the Glass")));
    EXPECT_EQ(harness.pixel({327, 270}), 0xFF0000u) << "the cup ends at 325, and the lens enlarges it";
    const auto glass = findAll<Bitmap>(*all<MagnifyingGlass>().at(0)).back();
    // The glass sits 103 left of the finger and 243 above it: 300 - 103 = 197 and 400 - 243 = 157.
    // With the finger at y 100 it goes to -123.
    EXPECT_EQ(glass->position(), (Point{197, 157}));
    harness.moveTo({300, 100});
    harness.advanceFrames();
    EXPECT_EQ(glass->position(), (Point{197, -123}));

    harness.release(sought().at(0)->bounds().center());
    EXPECT_EQ(host.number("itemsLeft"), 3);
    EXPECT_THAT(popups(), ElementsAre(HasSubstr("hold to search again")));
    miss(4);
    harness.advanceFrames();
    EXPECT_EQ(glass->position(), (Point{197, -123}));

    findAndGoOn();
    EXPECT_THAT(popups(), Contains(HasSubstr("Use the X-ray")));
    findAndGoOn();
    findOne();
    harness.advanceMs(4000);
    EXPECT_EQ(harness.pixel({87, 447}), 0xFF0000u);
    EXPECT_EQ(glass->alpha(), 0);
}

TEST_F(Detective, TheErasersCirclesCloseAgain) {
    start(eraser);
    hold({300, 260});
    EXPECT_TRUE(cupIsSharp());
    harness.release({300, 260});
    harness.advanceMs(2400);
    EXPECT_FALSE(cupIsSharp()) << "a learner's trail fades at the release";

    findAndGoOn();
    // The second item's trail lasts longer: it is still open 2.8 seconds after the release and
    // closed 0.3 seconds later.
    hold({100, 260});
    harness.moveTo({300, 260});
    harness.advanceFrames();
    harness.release({300, 260});
    harness.advanceMs(2800);
    EXPECT_TRUE(cupIsSharp());
    harness.advanceMs(300);
    EXPECT_FALSE(cupIsSharp());
}

TEST_F(Detective, ToolsSeeTheObjectsThoughTheSceneIsBuiltOneByOne) {
    start(std::string(eraser) + ";setVar,disableSceneBuildAnimation,false");
    hold({300, 260});
    EXPECT_TRUE(cupIsSharp());
}

TEST_F(Detective, TheXrayClosesWithOneTapAndRechargesInCasualPlay) {
    start();
    choose({"hint"});
    harness.advanceMs(1100);
    const Rgb grey = harness.pixel({20, 20});
    EXPECT_EQ(channelOf(grey, Channel::Red), channelOf(grey, Channel::Blue));
    miss(2);
    EXPECT_EQ(harness.timesPlayed("missedClick"), 2);
    // With the 1.1 seconds above, this stops just short of the full recharge of about twenty
    // seconds, which the next half second completes.
    harness.advanceMs(18'600);
    EXPECT_EQ(harness.pixel({25, 25}), 0x204060u);
    EXPECT_FALSE(isOn("hintAvailable"));
    ASSERT_TRUE(awaitOn("hintAvailable", 500));

    choose({"hint"});
    harness.press(sought().at(0)->bounds().center());
    EXPECT_EQ(host.number("itemsLeft"), 2);
}

TEST_F(Detective, TimedPlayOffersHintsWhileThereAreAny) {
    start(timed);
    host.set("hintsLeft", 2);
    findAndGoOn();
    for (const bool anyLeft : {true, false}) {
        choose({"hint"});
        miss();
        EXPECT_FALSE(isOn("hintAvailable"));
        harness.advanceMs(1100);
        EXPECT_EQ(isOn("hintAvailable"), anyLeft);
    }
    EXPECT_EQ(host.number("hintsLeft"), 0);
}

TEST_F(Detective, TimedPlayIsWonOnceTheLastFindHasStoppedTheClock) {
    useScene(sceneItem("Cup", {100, 700}));
    host.doAction(timed);
    play("detective", 1);
    // About 0.3 seconds remain after the wait below, so a clock set going again by Resume could
    // lose the case before the next level is offered.
    host.set("timeLeft", 0.5);
    harness.advanceMs(200);
    EXPECT_TRUE(isTicking());
    findOne();
    EXPECT_FALSE(isTicking());
    choose({"pause", "Resume"});
    ASSERT_TRUE(awaitOn("showNextLevel"));
    choose({"Next Level"});
    EXPECT_EQ(host.menu(), "won");
    EXPECT_FALSE(isOn("gameInProgress"));
}

TEST_F(Detective, AnEmptyClockLosesUnlessABonusRoundIsMarked) {
    start(std::string(timed) + ";" + clues);
    // The clock runs out while a bonus round is marked, and the case goes on. Restart drops the
    // mark, so the same 0.1 seconds then lose it.
    host.doAction("setVar,timeLeft,0.1;startBonusRound");
    harness.advanceMs(300);
    EXPECT_EQ(host.menu(), "detective");

    choose({"pause", "Restart"});
    host.set("timeLeft", 0.1);
    ASSERT_TRUE(host.awaitMenu("lose"));
    EXPECT_FALSE(isTicking());
}

TEST_F(Detective, LeavingWhileAFindIsSettledLeavesNothingBehind) {
    start(clues);
    findOne();
    choose({"pause", "Menu"});
    harness.advanceMs(6000);
    EXPECT_EQ(host.number("score"), 0);
    EXPECT_FALSE(isOn("showNextItem") || isOn("gamePaused"));
    choose({"Continue"});
    EXPECT_THAT(popups(), IsEmpty());
    turnCard(0);
    EXPECT_EQ(facesUp(), 1);
}

TEST_F(Detective, WordModeFavoursLongNamesAndTheTutorialSparesTheFootOfTheScene) {
    // Word mode would prefer the 100-letter name, but at y 620 it stands too low for the tutorial,
    // so the 50-letter one at 619 is asked for first. Once a card has been turned, the next play
    // takes the one at 620.
    const std::string longName(50, 'a');
    useScene(sceneItem(longName + longName, {100, 620}) + sceneItem("Cup", {200, 100}) +
             sceneItem(longName, {100, 619}) + sceneItem("Key", {300, 100}));
    host.doAction(words);
    play("detective");
    EXPECT_EQ(sought().at(0)->y(), 619);
    turnCard(0);
    play("detective");
    EXPECT_EQ(sought().at(0)->y(), 620);
}

TEST_F(Detective, ASceneWithoutObjectsIsNamedAndCanBeLeft) {
    useScene("");
    play("detective");
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("scene \"0\" has no object")));
    host.doAction("showHint;hdNextItem");
    hold({300, 300});
    choose({"pause", "Resume", "pause", "Menu"});
    EXPECT_EQ(host.menu(), "root");
}

} // namespace
