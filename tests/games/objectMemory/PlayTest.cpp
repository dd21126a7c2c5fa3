/*
 * Plays the memory game through its menus in all three ways of play and checks time, score,
 * sounds, hints and what is left on screen. A round goes from memorising to answering, then either
 * straight to the next level or through a bonus round, and the tests break into each of these
 * phases with pauses, restarts and extra taps. The state is read from host variables such as
 * timeLeft and score, and from the entries and circles in the scene. Answered circles drop out of
 * spots(), so the tests ask for the list again or keep a copy made beforehand.
 */
#include "framework/playerUnique/DataXML.h"
#include "framework/playerUnique/GameData.h"
#include "games/common/InstructionPanel.h"
#include "games/objectMemory/MemoryPlayer.h"

#include <gmock/gmock.h>

namespace {

using namespace games;
using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Memory : testing::Test, support::MemoryPlayer {
    double timeLeft() const { return host.number("timeLeft"); }
    double score() const { return host.number("score"); }
    std::size_t popupCount() const { return all<InstructionPanel>().size(); }

    // Lets 250 ms pass to find out, so each call also moves the game on.
    bool clockRuns() {
        const double before = timeLeft();
        harness.advanceMs(250);
        return timeLeft() < before;
    }

    // The pause is announced twice, and a single Resume must be enough to undo both.
    void pauseAndResume() {
        host.notifyGame("qfwGamePausing");
        host.notifyGame("qfwGamePausing");
        EXPECT_FALSE(clockRuns());
        press("Resume");
    }

    /// The item of the level's menu that hosts that element.
    XmlElement menuItem(const std::string& id) {
        const auto items = host.inside([] { return framework::DataXML::xml().descendants("item"); });
        // The element must exist, since the result of the search is used unchecked.
        return *std::ranges::find(items, id, [](const XmlElement& item) { return item.attribute("id"); });
    }
};

struct Way {
    std::string name;
    std::vector<std::string> options;
    // The most circles that a level of this way of play can have.
    std::size_t largestLevel;
};

struct MemoryLevels : Memory, testing::WithParamInterface<Way> {};

TEST_P(MemoryLevels, ArePlayedThroughToTheWin) {
    choose(GetParam().name, GetParam().options);
    startLevel(0);
    for (std::size_t level = 0; level < 33; ++level) {
        ASSERT_EQ(host.number("displayPageNumber"), level + 1);
        startAnswering();
        // Levels start with 3 circles and gain one each until the limit: Classic reaches its 12 at
        // level 9, the others their 9 at level 6.
        ASSERT_EQ(spots().size(), std::min(3 + level, GetParam().largestLevel));
        // Too little for a bonus round, and soon counted.
        host.set("timeLeft", 10);
        solve();
        ASSERT_TRUE(awaitOn("showNextLevel", 2000));
        press("Next Level");
    }
    EXPECT_EQ(host.menu(), "won");
    EXPECT_FALSE(isOn("gameInProgress"));
    // Right answers alone must never be taken for a miss, not even where circles overlap.
    EXPECT_EQ(harness.timesPlayed("missedClick"), 0);
    press("Play Again");
    EXPECT_EQ(host.menu(), "selectLevel");
}

INSTANTIATE_TEST_SUITE_P(, MemoryLevels,
                         testing::Values(Way{"Classic", {}, 12}, Way{"Matching", {"Challenge"}, 9},
                                         Way{"Blind Matching", {"Casual"}, 9}));

TEST_F(Memory, DropsAreTakenWithinReachAndAWrongOneStaysAndCosts) {
    choose("Classic");
    startLevel(0);
    EXPECT_EQ(host.text("timeDisplay"), "3:00");
    // The clock stands still while the player memorises.
    EXPECT_FALSE(clockRuns());
    // Asking twice for the answering phase must set up just one set of circles and one panel.
    host.doAction("placementState;placementState");
    const auto circles = spots();
    ASSERT_EQ(circles.size(), 3);
    EXPECT_EQ(popupCount(), 1);

    const Entry& right = *circles[0]->correctItem;
    const Entry& wrong = *circles[1]->correctItem;
    // A drop 40 from the centre is out of reach: the entry goes back to the list. At 39, further
    // down, it is taken.
    drop(right, centerOf(circles[0]) + Point{0, 40});
    EXPECT_EQ(right.position(), right.listPosition);
    EXPECT_EQ(popupCount(), 0);

    answer(wrong, circles[0]);
    // The penalty is 5 * 180 / 21, about 43, which leaves some 137. The drop out of reach before
    // it was free.
    EXPECT_NEAR(timeLeft(), 180 - 5 * 180 / 21.0, 1);
    EXPECT_EQ(wrong.globalBounds().center(), centerOf(circles[0]));
    EXPECT_FALSE(wrong.filters().empty());

    EXPECT_FALSE(right.revealBitmap->visible());
    drop(right, centerOf(circles[0]) + Point{0, 39});
    EXPECT_TRUE(right.revealBitmap->visible());
    // The wrong entry stayed on the circle until the right one arrived, and is then sent back to
    // the list.
    EXPECT_EQ(wrong.position(), wrong.listPosition);
    EXPECT_EQ(score(), 50);

    // Two requests in a row move on by one level only.
    host.doAction("omNextLevel;omNextLevel");
    settle();
    EXPECT_EQ(host.number("currentLevel"), 1);
    EXPECT_EQ(all<Entry>().size(), 3);
}

TEST_F(Memory, PairsInARowScoreMoreAndAMismatchBlocksPicksForAMoment) {
    choose("Matching");
    host.doAction("newGame;setVar,itemsToMemorizePerLevel,5;setScene,0");
    settle();
    // This tap comes before the instructions have had their time, so it must not end the preview.
    tapNothing();
    EXPECT_THAT(spots(), IsEmpty());
    startAnswering();
    // The last circle is used because a tap goes to the topmost one where circles overlap. Pairs
    // in a row earn 50 and then 100, hence 150.
    answerRight(spots().back());
    answerRight(spots().back());
    EXPECT_EQ(score(), 150);

    answerWrong();
    // A mismatch costs 5 * 3.6 = 18 here.
    EXPECT_NEAR(timeLeft(), 180 - 5 * 3.6, 1);
    // After 700 ms picks are still ignored and the score stays. By 850 ms they count again, and
    // the row has started over, so the pair earns 50.
    harness.advanceMs(700);
    answerRight(spots().back());
    EXPECT_EQ(score(), 150);
    harness.advanceMs(150);
    answerRight(spots().back());
    EXPECT_EQ(score(), 200);
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(Memory, WithoutAPreviewMismatchesAreFreeAndLaterLevelsStartAtOnce) {
    play("Blind Matching");
    answerWrong();
    EXPECT_EQ(harness.timesPlayed("missedClick"), 1);
    // The mismatch makes its sound but takes no time.
    EXPECT_EQ(timeLeft(), 180);
    press("pause");
    press("Restart");
    // After a restart the clock runs without any tap, as there is no preview to end.
    EXPECT_TRUE(clockRuns());
    EXPECT_TRUE(isOn("hintAvailable"));
    solve();
    // Three pairs in a row earn 50, 100 and 150.
    EXPECT_EQ(score(), 300);
}

TEST_F(Memory, AMinuteOrLessIsTurnedIntoPoints) {
    play("Classic");
    answerRight(spots()[0]);
    answerRight(spots()[0]);
    const Spot last = spots()[0];
    // The last entry is held while the time is set, so that little can run off before the release
    // completes the level.
    harness.press(last->correctItem->globalBounds().center());
    host.set("timeLeft", 60);
    harness.release(centerOf(last));
    // A pause during the counting must not keep the level from finishing.
    host.doAction("pauseGame;resumeGameButton");
    ASSERT_TRUE(awaitOn("showNextLevel"));
    // Three answers give 150, and the 60 left over become another 150.
    EXPECT_EQ(score(), 150 + 30 * 5);
    EXPECT_EQ(harness.timesPlayed("roundWin"), 0);
}

TEST_F(Memory, TheBonusSequenceGrowsUntilTheTimeIsUp) {
    play("Classic");
    solve();
    pauseAndResume();
    // The clock also rests between the last answer and the bonus round.
    EXPECT_FALSE(clockRuns());
    beginBonusRound();
    for (const std::size_t length : {2, 3}) {
        ASSERT_EQ(sequence().size(), length);
        // A tap while the sequence is being shown must not count as an answer, nor may a pause
        // break off the showing.
        tapInSequence(0);
        pauseAndResume();
        EXPECT_FALSE(clockRuns());
        ASSERT_TRUE(awaitOn("answeringBonusSequence"));
        EXPECT_TRUE(clockRuns());
        for (std::size_t index = 0; index < length; ++index)
            tapInSequence(index);
    }
    // The three circles give 150, the sequence of two 150 and the sequence of three 300.
    EXPECT_EQ(score(), 150 + 150 + 300);

    awaitOn("answeringBonusSequence");
    const double before = timeLeft();
    // The sequence now has four pictures, and the fourth is a wrong start. The miss costs about
    // 69.9, so three of them use up even a full 180.
    tapInSequence(3);
    EXPECT_NEAR(before - timeLeft(), 5 * (180 / 21.0 + 3 * 1.8), 1e-3);
    tapInSequence(3);
    tapInSequence(3);
    EXPECT_FALSE(isOn("answeringBonusSequence"));
    pauseAndResume();
    ASSERT_TRUE(awaitOn("showNextLevel", 1600));
    // Running out of time in the bonus round keeps the points and leads on to the next level
    // instead of losing.
    EXPECT_EQ(score(), 600);
    press("Next Level");
    EXPECT_EQ(all<Entry>().size(), 4);
}

TEST_F(Memory, RunningOutOfTimeLosesInTheMiddleOfADragOrByAPenalty) {
    play("Classic");
    // The entry is held down until the time is gone, and letting go of it afterwards must do no
    // harm.
    harness.press(spots()[0]->correctItem->globalBounds().center());
    ASSERT_TRUE(host.awaitMenu("lose", 21'200));
    harness.release({10, 10});
    EXPECT_EQ(harness.timesPlayed("timeRunningOut"), 1);
    EXPECT_FALSE(isOn("gameInProgress"));

    press("Try Again");
    startAnswering();
    // Less than the penalty of about 43, so one wrong answer loses at once.
    host.set("timeLeft", 20);
    answerWrong();
    EXPECT_EQ(host.menu(), "lose");
}

TEST_F(Memory, HintsAreCountedAndNeverRepeatACircle) {
    play("Classic");
    for (int hint = 0; hint < 3; ++hint)
        press("hint");
    // Three hints for three circles: none was spent on a circle that already showed one.
    EXPECT_TRUE(std::ranges::all_of(spots(), &ObjectMemoryPlacementSpot::showingHint));
    EXPECT_FALSE(isOn("hintAvailable"));
    // With every circle hinted, a further request is not charged and 3 hints remain.
    host.doAction("showHint");
    EXPECT_EQ(host.number("hintsLeft"), 3);

    host.set("hintsLeft", 0);
    // The round is new and its circles are bare, but with no hints left nothing is revealed.
    host.doAction("setScene,0;placementState;showHint");
    EXPECT_FALSE(isOn("hintAvailable"));
    EXPECT_EQ(harness.timesPlayed("hintReveal"), 3);
}

TEST_F(Memory, CasualPlayHasNoCountdownAndRechargesItsHintAlsoAfterAPause) {
    play("Classic", {"Casual"});
    answerWrong();
    ASSERT_TRUE(awaitOn("hintAvailable", 200));
    press("hint");
    pauseAndResume();
    // The recharge takes about 20 seconds, and the pause must neither cancel it nor finish it
    // early.
    EXPECT_FALSE(awaitOn("hintAvailable", 19'500));
    EXPECT_TRUE(awaitOn("hintAvailable", 1000));
    // Casual play does not use up hints, and the wrong answer took no time either.
    EXPECT_EQ(host.number("hintsLeft"), 6);
    EXPECT_EQ(timeLeft(), 180);
}

TEST_F(Memory, AGameContinuedWithoutHintsOffersThemOnlyInCasualPlay) {
    for (const bool casual : {false, true}) {
        host.set("casualMode", casual ? "true" : "false");
        host.doAction("setVar,savedLevel,2;setVar,savedHints,0;showMenu,root");
        press("Continue");
        startAnswering();
        EXPECT_EQ(awaitOn("hintAvailable", 200), casual);
    }
}

TEST_F(Memory, TheWarningIsSilentUnderThePausePanel) {
    play("Classic");
    host.set("timeLeft", 60);
    harness.advanceMs(1000);
    // The warning must be the sound started last, because its index is what the later checks go
    // by.
    ASSERT_THAT(harness.sounds.back().name, HasSubstr("timeRunningOut"));
    const std::size_t warning = harness.sounds.size() - 1;
    press("pause");
    // The sound is muted rather than dropped, so the same entry can be heard again after Resume.
    EXPECT_EQ(harness.sounds[warning].gain, 0);
    press("Resume");
    EXPECT_GT(harness.sounds[warning].gain, 0);
}

TEST_F(Memory, APauseOrADoubleTapNeitherEndsThePreviewNorDropsAnEntry) {
    choose("Matching");
    startLevel(0);
    harness.advanceMs(1600);
    // The tap on Resume must not also count as the tap that ends the preview.
    pauseAndResume();
    EXPECT_FALSE(clockRuns());
    EXPECT_THAT(spots(), IsEmpty());
    press("pause");
    press("Restart");
    // Follows the tap on Restart at once, like a double tap, and must leave the new preview
    // standing.
    tapNothing();
    EXPECT_THAT(spots(), IsEmpty());

    host.doAction("showMenu,root");
    play("Classic");
    const Entry& entry = *spots()[1]->correctItem;
    harness.press(entry.globalBounds().center());
    // The pause comes in mid-drag. The entry returns to its place in the list, and the release
    // over a circle is no longer an answer.
    host.notifyGame("qfwGamePausing");
    harness.release(centerOf(spots()[0]));
    EXPECT_EQ(entry.position(), entry.listPosition);
    press("Resume");
    EXPECT_TRUE(clockRuns());
}

TEST_F(Memory, LeavingInAnyPhaseLeavesNothingBehind) {
    // Each step carries the round one phase further and relies on those before it.
    const std::function<void()> steps[] = {
        [&] { startAnswering(); },
        [&] { solve(); },
        [&] { awaitOn("showBonusRoundMessage"); },
        [&] { press("Begin"); },
        [&] { tapNothing(); },
        [&] { awaitOn("answeringBonusSequence"); },
        [&] { host.set("timeLeft", 50), harness.advanceMs(200); },
        [&] { harness.runUntil([&] { return timeLeft() == 0; }); },
    };
    choose("Classic");
    for (std::size_t count = 1; count <= std::size(steps); ++count) {
        SCOPED_TRACE(count);
        startLevel(0);
        // Runs the first count steps on a fresh level, so each pass is broken off one phase later
        // than the last.
        std::for_each_n(steps, count, [](const auto& step) { step(); });
        host.doAction("pauseGame");
        press("Restart");
        // Emptied after the restart, so that any sound found below was left over from the
        // abandoned round.
        harness.sounds.clear();
        tapNothing();
        // Gives timers of the old round time to go off, if any survived.
        harness.advanceMs(3000);
        EXPECT_TRUE(isOn("memorizeState"));
        EXPECT_EQ(score(), 0);
        EXPECT_EQ(timeLeft(), 180);
        EXPECT_EQ(popupCount(), 0);
        EXPECT_TRUE(harness.sounds.empty());
        for (const char* flag : {"gamePaused", "showNextLevel", "showBonusRoundMessage",
                                 "showingBonusSequence", "answeringBonusSequence"})
            EXPECT_FALSE(isOn(flag)) << flag;
    }
}

TEST_F(Memory, EntriesBeyondTheGridGetFurtherRows) {
    // The list's attributes must be changed before play() shows the level's menu.
    XmlElement list = menuItem("objectMemoryItemList");
    list.setAttribute("hCount", "2");
    list.removeAttribute("align");
    list.removeAttribute("drawBack");
    play("Classic");
    std::vector<Point> places;
    for (const auto& entry : all<Entry>())
        places.push_back(entry->listPosition);
    // Two columns, 188 apart, take the first two entries, and the third starts a new row 52
    // further down.
    EXPECT_THAT(places, ElementsAre(Point{94, 0}, Point{282, 0}, Point{94, 52}));
    solve();
    EXPECT_EQ(score(), 150);
}

TEST_F(Memory, ClassicEntriesLieOnBothFacesUntilTheyAreDragged) {
    menuItem("objectMemoryItemList").removeAttribute("drawBack");
    play("Classic");
    // Collects the visibility of both sides of every card in the entry. The list is empty when the
    // entry holds no card.
    const auto faces = [](Entry& entry) {
        std::vector<bool> shown;
        for (const auto& card : support::findAll<TurningCard>(entry))
            for (const auto& side : card->children())
                shown.push_back(side->visible());
        return shown;
    };
    const auto entries = all<Entry>();
    EXPECT_THAT(faces(*entries.at(0)), ElementsAre(true, true));

    // Below every circle.
    drop(*entries.at(0), {590, 800});
    // Dragging takes the card away from this entry, while its neighbour keeps both faces.
    EXPECT_THAT(faces(*entries.at(0)), IsEmpty());
    EXPECT_THAT(faces(*entries.at(1)), ElementsAre(true, true));
}

TEST_F(Memory, ChallengeTurnsTheListIntoSilhouettesAndNothingElse) {
    play("Classic", {"Challenge"});
    const auto isDark = [](Node& node) {
        const auto pictures = support::findAll<Bitmap>(node);
        // An entry without pictures does not count as dark; otherwise the check on all of them
        // would pass on nothing.
        return !pictures.empty() && std::ranges::all_of(pictures, [](const auto& picture) {
            return picture->colorTransform() == ColorTransform::tint(black);
        });
    };
    const auto entries = all<Entry>();
    EXPECT_TRUE(std::ranges::all_of(entries, [&](const auto& entry) { return isDark(*entry); }));

    // A wrong drop leaves the full-size picture on the circle.
    answerWrong();
    EXPECT_TRUE(isDark(*spots().at(1)->correctItem));
    press("hint");
    // The pictures that a hint shows on the circles keep their colours.
    for (const auto& spot : spots())
        EXPECT_FALSE(isDark(*spot));
    const auto first = spots().at(0);
    answerRight(first);
    EXPECT_TRUE(first->correctItem->revealBitmap->visible());
    EXPECT_FALSE(isDark(*first->correctItem->revealBitmap));
}

TEST_F(Memory, ASceneWithNothingToMemoriseIsNamedAndLeavesTheMenusUsable) {
    // With every item a ghost there is nothing to memorise, so the round cannot be set up.
    for (XmlElement item : host.inside([] { return framework::GameData::scene("0").children(); }))
        item.setAttribute("type", "ghost");
    choose("Matching");
    startLevel(0);
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("scene \"0\"")));
    // None of these actions may fail although there is no round for them to act on.
    host.doAction("placementState;showHint;startBonusRound");
    press("pause");
    press("Menu");
    EXPECT_EQ(host.menu(), "root");
}

} // namespace
