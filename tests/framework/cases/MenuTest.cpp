/*
 * Drives small menu screens written as XML through the shared test fixture and checks what a
 * player would see, hear or trigger. A case starts or shows a definition, changes variables or
 * sends actions, pointer moves and keys, advances time, then reads back pixels, node state, texts
 * or notes. The note action and watched events land in one list, so comparing that list proves
 * order as well as occurrence. Variable changes are usually given a frame before they are checked,
 * while some checks leave the frame out to prove an immediate effect. The first two groups share
 * one plain fixture under different suite names; the last adds generated pictures and an emulated
 * cursor.
 */
#include "ModuleTest.h"

#include "framework/core/MouseEmulator.h"
#include "framework/menu/ImageSelectorThumb.h"
#include "framework/menu/MenuScreen.h"
#include "framework/menu/MenuScreenManager.h"
#include "framework/menu/SceneThumb.h"
#include "platform/base/Error.h"
#include "platform/text/Fonts.h"

#include <fmt/core.h>

namespace framework {
namespace {

using Screens = ModuleTest;

// The unknown type, the missing game element and the static without a picture sit before the board
// on purpose: they must neither add a note nor stop the items behind them from being built.
TEST_F(Screens, AreLeftAndBuiltInAFixedOrder) {
    show(R"(<enterAction action="note,enter"/><exitAction action="note,exit for {currentMenuName}"/>
            <item type="unknown"/><item type="gameElement" id="missing"/><item type="static" medium="swf" id="none"/>
            <item type="gameElement" id="board" run="note,board"/>)");
    // Watching starts only after the first showing, so the stage event appears once in the list,
    // for the second visit, between the board's run action and the enterAction.
    watch("gameElementAddedToStage");
    host.doAction("showMenu,shown;showMenu,nowhere");
    // Items are built before enterAction runs. The exit note for the second change reads
    // "nowhere", which shows that currentMenuName already holds the new name when the old screen's
    // exitAction runs.
    EXPECT_THAT(notes, ElementsAre("board", "enter", "exit for shown", "board", "gameElementAddedToStage",
                                   "enter", "exit for nowhere"));
}

// Menu names are looked up with the prefix in front: a finds l_a, while b would need l_b, which
// does not exist, and so ends at l_root. That name matches the label of the title menu, not an id,
// and the menu with the plain id root stays unused.
TEST_F(Screens, AnUnknownNameFallsBackToTheRootBehindThePrefix) {
    start(gameVar("menuAppend", "l_") + R"(<menu id="root" onLoadAction="note,plain"/>
        <menu id="title" label="l_root" onLoadAction="note,label {transitionToUse}" transition="fade"/>
        <menu id="l_a" onLoadAction="note,a {useCustomTransition}" menuAudio="theme"/>)");
    // Drops what the first screen noted while starting, so that only the two requested changes are
    // compared.
    notes.clear();
    watch("playMenuAudio");
    host.doAction("setVar,menuAppend,;showMenu,a;showMenu,b");
    // The audio event comes before onLoadAction. The transition variables are also set by then,
    // since both load actions can already expand them: false for l_a, which names no transition,
    // and fade for title.
    EXPECT_THAT(notes, ElementsAre("playMenuAudio", "a false", "label fade"));
}

// Timers without a time fire ahead of the 1000 ms one, and action2 follows action. The repeating
// timer ticks at 1000 and 2000; at 2500 the screen changes to root, which cancels the tick due at
// 3000 and also the later timer due at the same 2500 ms.
TEST_F(Screens, TimersRunUntilTheScreenIsLeft) {
    show(
        R"(<timer time="1000" repeat="true" action="note,tick"/><timer action="note,first" action2="note,second"/>
            <timer repeat="true"/><timer time="2500" action="showMenu,root"/><timer time="2500" action="note,late"/>)");
    // Runs well past 2500 ms, so a timer that outlived its screen would add a note.
    harness.advanceMs(5000);
    EXPECT_THAT(notes, ElementsAre("first", "second", "tick", "tick"));
}

// Covers screen changes requested while another change is still under way: from an exitAction, an
// onLoadAction, an enterAction and an item's run action.
TEST_F(Screens, MayShowEachOtherButNotWithoutEnd) {
    start(R"(<menu id="root"/>
        <menu id="load" onLoadAction="showMenu,root"><timer action="note,stray"/><enterAction action="note,enter"/></menu>
        <menu id="exit"><exitAction action="note,exit;showMenu,load"/></menu>
        <menu id="ping"><enterAction action="showMenu,pong"/></menu>
        <menu id="pong"><enterAction action="showMenu,ping"/></menu>
        <menu id="retry"><item type="gameElement" id="board" run="showMenu,level"/><enterAction action="note,stray"/></menu>
        <menu id="level"><item type="gameElement" name="place" id="board"/></menu>)");
    // Leaving exit for ping runs the exitAction, which asks for load, whose onLoadAction asks for
    // root. Ping's own enterAction must not run here, as its loop with pong would throw. Load
    // still gets its enterAction, but its timer is gone before it can note "stray".
    host.doAction("showMenu,exit;showMenu,ping");
    harness.advanceMs(100);
    EXPECT_THAT(notes, ElementsAre("exit", "enter"));
    // Ping and pong request each other without end, so the chain has to be broken by an Error
    // instead of exhausting the stack.
    EXPECT_THROW(host.doAction("showMenu,ping"), Error);

    // The request for level arrives while retry is still building its items. Retry must then be
    // dropped whole: one screen and one board remain, and the count of two notes shows that its
    // enterAction was skipped.
    host.doAction("showMenu,retry");
    EXPECT_EQ(findAll<MenuScreen>(host.root()).size(), 1u);
    EXPECT_EQ(findAll<GameElement>(host.node("place")).size(), 1u);
    EXPECT_EQ(notes.size(), 2u);
}

// The failure is confined to one item: the board's run action asks for a level that cannot be set,
// which is reported as a problem, and the button declared after it is still built.
TEST_F(Screens, AFailingBoardLeavesTheRestOfItsScreen) {
    show(R"(<item type="gameElement" id="board" run="setScene,99"/><item type="button" name="back"/>)");
    EXPECT_TRUE(host.has("back"));
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("level 99")));
}

TEST_F(Screens, ReleasedItemsLeaveNoTasksOrHandlersBehind) {
    show(R"(<item type="button" medium="text" animation="pulse"/><item type="static" fadeInAfter="9"/>
            <item type="textInput" medium="text" editVar="typed"/><item type="bar" varName="score"/>)");
    // A weak reference does not keep the screen alive, so it turns false once the last owner lets
    // go.
    const Weak<Node> screen = findAll<MenuScreen>(host.root()).at(0).get();
    host.doAction("showMenu,root");
    harness.advanceMs(2000);
    // The baseline is taken on root after one full visit. Five more visits that each left a single
    // task behind would raise the count by five.
    const std::size_t idle = harness.taskCount();
    for (int visit = 0; visit < 5; ++visit)
        host.doAction("showMenu,shown;showMenu,root");
    // Addresses whatever the released items might still listen to. A text input that outlived its
    // screen could write its own text over "kept".
    host.doAction("setVar,typed,kept;updateFilters;updateToVariable");
    harness.advanceMs(100);
    EXPECT_FALSE(screen);
    EXPECT_EQ(host.text("typed"), "kept");
    EXPECT_EQ(harness.taskCount(), idle);
}

TEST_F(Screens, CanBeEditedAndExportedForAuthoring) {
    show(
        R"(<item type="button" name="b" medium="rectFilled" color="255" width="9" height="9" src="n.png" srcOver="o.png"/>)");
    MenuScreenManager& manager = *findAll<MenuScreenManager>(host.root()).at(0);
    const auto edited = XmlElement::parse(R"(<item type="button" medium="rectFilled" color="0xFF00" width="30"
        height="20" src="n.png" srcOver="o.png"/>)",
                                          "edit");
    host.inside([&] { manager.currentMenu()->items().at(0)->updateData(edited); });
    // The point (25, 5) lies outside the old 9 by 9 blue square but inside the new 30 by 20 green
    // one, so one pixel proves both the new size and the new colour.
    EXPECT_EQ(harness.pixel({25, 5}), green);

    const ImageExports exports = host.inside([&] { return manager.exportPNGs(); });
    // One export for src and one for srcOver. Asserting the count stops the test before the list
    // is indexed.
    ASSERT_EQ(exports.size(), 2u);
    EXPECT_EQ(exports[1].imagePath, "o.png");
    // (29, 19) is the last pixel of a 30 by 20 picture, so the export uses the edited size, not
    // the original one.
    EXPECT_EQ(exports[0].imageData->pixel(29, 19), opaque(green));
}

using Items = ModuleTest;

TEST_F(Items, VisibilityFollowsOnlyValuesThatSaySomething) {
    show(R"(<item type="static" name="plain" visibleVar="v"/><item type="static" name="not" visibleVar="!v"/>
            <item type="static" name="never" visibleVar="v" visible="no"/>)");
    // The order matters, because some values must leave the state as it was: "maybe" follows a
    // hidden state and stays hidden, and the empty Value follows a shown one and stays shown.
    const std::pair<Value, bool> steps[] = {{"false", false}, {"maybe", false}, {1, true},
                                            {2, true},        {"", false},      {true, true},
                                            {{}, true},       {false, false},   {"true", true}};
    for (const auto& [value, shown] : steps) {
        host.set("v", value);
        harness.advanceFrames();
        EXPECT_EQ(host.isShowing("plain"), shown) << value.toText();
        EXPECT_EQ(host.isShowing("not"), !shown) << value.toText();
        // A fixed visible="no" wins over visibleVar, whatever the variable holds.
        EXPECT_FALSE(host.isShowing("never"));
    }
}

TEST_F(Items, PicturesComeFromIdOrElseSrcOrSource) {
    show(
        R"(<item type="static" medium="bitmap" src="no.png" source="own.png" x="{nativeGameWidth}/2" scaleY="2"/>
            <item type="static" medium="bitmap" id="no.png" src="own.png"/>)");
    // The first item has no id, so its missing src gives way to source. Its x is an expression:
    // the variable is filled in first, then divided.
    EXPECT_EQ(harness.pixel({305, 75}), red);
    // The second item does have an id. Its src is not tried when that id finds no picture, so the
    // corner stays black.
    EXPECT_EQ(harness.pixel({5, 5}), black);
}

TEST_F(Items, TextsShrinkToFitAndStartEachChangeAtFullSize) {
    show(R"(<item type="button" name="t" medium="text" text="{words}" fontsize="30" width="120" height="40"/>
            <item type="static" name="tiny" medium="text" text="a\nb\nc\nd" fontsize="20" width="50" height="6" y="99"/>)");
    const TextField& field = fieldOf("t");
    // Four lines cannot fit into 6 pixels even at size 3, so this is where shrinking stops; the
    // text overflows rather than losing lines.
    EXPECT_EQ(fieldOf("tiny").formatAt(0).size, 3);
    EXPECT_EQ(fieldOf("tiny").lineCount(), 4);

    host.set("words", "far too many words for such a box");
    harness.advanceFrames();
    const double shrunk = field.formatAt(0).size;
    EXPECT_LT(shrunk, 20);
    EXPECT_LE(field.textHeight(), 40);
    // The shrunk text is centred in the 40 pixel height and raised by one: a text 30 high would
    // sit at (40 - 30) / 2 - 1 = 4.
    EXPECT_EQ(field.y(), (40 - field.textHeight()) / 2 - 1);
    harness.moveTo({60, 20});
    // Hovering restyles the text, and that must not bring back the full font size.
    EXPECT_EQ(field.formatAt(0).size, shrunk);

    host.set("words", "few");
    harness.advanceFrames();
    // Fitting starts again from the declared 30, not from the last shrunk size; otherwise a text
    // could only ever get smaller.
    EXPECT_EQ(field.formatAt(0).size, 30);
    EXPECT_EQ(field.formatAt(0).color, red) << "still hovered";

    // With skipTextResize set, the long text keeps size 30 although it needed less than 20 before.
    host.doAction("setVar,skipTextResize,true;setVar,words,far too many words again");
    harness.advanceFrames();
    EXPECT_EQ(field.formatAt(0).size, 30);
}

TEST_F(Items, AnUnchangedScreenLaysOutAndDrawsNothing) {
    show(R"(<item type="indicator" name="live" medium="text" text="{score}" width="90" height="30"/>
            <item type="indicator" medium="text" text="{score}" updateOnlyOnce="true" width="90" height="30"/>
            <item type="stateButton2" medium="text" text="b" varName="score" width="90" height="30">
              <filter type="dropShadow"/></item>
            <item type="bar" varName="unset" width="90" height="30"/>)");
    host.set("score", 7);
    harness.advanceFrames(2);
    // Drawing once before the counters are read keeps work still pending from the change to 7 out
    // of the comparison.
    harness.screenshot();
    const auto before = std::pair(textLayoutCount(), harness.damagedFrames());
    harness.advanceFrames(10);
    EXPECT_EQ(std::pair(textLayoutCount(), harness.damagedFrames()), before);
    // The second indicator shows NaN because it was filled while score had no value, and
    // updateOnlyOnce keeps it from following the later 7.
    EXPECT_THAT(harness.texts(), ElementsAre("7", "NaN", "b"));
}

TEST_F(Items, OpacityPulsesFadesInAndFollowsThePointer) {
    show(
        R"(<item type="static" name="pulse" animation="pulse"/><item type="static" name="late" fadeInAfter="2"/>
            <item type="static" name="near" medium="rect" width="100" height="100">
              <interaction type="alphaMouse" distance="300"/></item>)");
    harness.advanceMs(1500);
    EXPECT_NEAR(host.node("pulse").alpha(), 0.2, 0.1);
    EXPECT_EQ(host.node("late").alpha(), 0);
    // Brings the total to 3050 ms. The late item waits 2 seconds, so its fade has to be complete
    // within the following 1050 ms.
    harness.advanceMs(1550);
    EXPECT_EQ(host.node("late").alpha(), 1);
    // Distances are measured from the item's middle at (50, 50). 175 lies halfway between 90 and
    // 260 and gives half opacity; the item is already invisible at 260, before the configured 300.
    for (const auto& [distance, alpha] : {std::pair(90, 1.0), {175, 0.5}, {260, 0}, {400, 0}}) {
        harness.moveTo({50, 50.0 + distance});
        harness.advanceFrames();
        EXPECT_NEAR(host.node("near").alpha(), alpha, 1e-9);
    }
}

TEST_F(Items, ShadowsChangeOnlyOnHoverAndOnRequest) {
    show(R"(<item type="button" name="b" medium="bitmap" id="own.png" overSource="shared.png" alpha="0.9">
              <rollover alpha="2/2"/><filter type="glow"/>
              <filter type="dropShadow" color="0x010203"><rollover distance="4" blurX="9"/>
                <stateModifier varName="score" varValue="1" distance="8"/></filter></item>)");
    const Node& button = host.node("b");
    // Reads the filter afresh at each call, so later checks see the current values and not a copy
    // from the start.
    const auto shadow = [&] { return std::get<DropShadowFilter>(button.filters().at(0)); };
    // The glow filter adds nothing; only the drop shadow is kept.
    ASSERT_EQ(button.filters().size(), 1u);
    EXPECT_EQ(shadow().color, 0x010203u);
    harness.moveTo({50, 20});
    EXPECT_EQ(harness.pixel({50, 20}), green);
    host.set("score", 1);
    harness.advanceFrames();
    // A frame alone does not apply the stateModifier, so the distance is still 4 from the
    // rollover.
    EXPECT_EQ(shadow().distance, 4);
    host.doAction("updateFilters");
    // On request the modifier is laid over the rollover: its distance 8 replaces 4, while blurX,
    // which it does not mention, stays 9.
    EXPECT_EQ(std::pair(shadow().distance, shadow().blurX), std::pair(8.0, 9.0));

    harness.moveTo({300, 300});
    EXPECT_EQ(shadow().blurX, 5);
    EXPECT_EQ(button.alpha(), 0.9);
    // Masking with green shows that the hover picture is gone without depending on the exact blend
    // at alpha 0.9.
    EXPECT_EQ(harness.pixel({50, 20}) & green, 0u);
}

TEST_F(Items, AButtonActsOnAnyReleaseUnlessDisabled) {
    // The static text lies over the button. With mouseEnabled="false" it must let the pointer
    // through to what is below.
    show(R"(<item type="button" name="b" medium="rect" width="99" height="99" enableVar="!off"
                  action="note,a;showMenu,shown" action2="note,b"/>
            <item type="static" medium="text" width="99" height="99" mouseEnabled="false"/>)");
    watch("buttonClickSound");
    // Pressing outside and releasing on the button still counts as a click. The second action also
    // runs, although the first one has just asked for the screen to be shown again.
    harness.press({300, 300});
    harness.release({50, 50});
    EXPECT_THAT(takeNotes(), ElementsAre("buttonClickSound", "a", "b"));

    host.set("off", "true");
    harness.advanceFrames();
    watch("mouseOverSound");
    host.tap("b");
    // A disabled button still makes its click sound, but it plays no hover sound and runs neither
    // action.
    EXPECT_THAT(notes, ElementsAre("buttonClickSound"));
}

TEST_F(Items, StateButtonsSwitchAtOnceEvenWhenDisabled) {
    show(R"(<item type="stateButton" name="sound" medium="text" varName="soundsOn" action="toggleSounds"
                  trueStateText="Sounds: On" falseStateText="Sounds: Off" width="200" height="40"/>
            <item type="stateButton" name="own" medium="text" varName="free" action="toggleVar" enableVar="casualMode"
                  trueStateText="{gameName}" falseStateText="off" y="50" width="200" height="40"/>)");
    EXPECT_THAT(harness.texts(), ElementsAre("Sounds: On", "off"));
    host.tap("sound");
    host.tap("own");
    // No frame is requested after the taps, so the labels have to follow their variables as part
    // of the tap. The true text is a template, which is why "wyrm" appears.
    EXPECT_THAT(harness.texts(), ElementsAre("Sounds: Off", "wyrm"));
    EXPECT_TRUE(host.get("free") == Value("true"));
}

TEST_F(Items, MatchingStatesOverrideInOrder) {
    show(R"(<item type="stateButton2" name="b" medium="text" varName="score" text="plain" action="note,plain"
                  width="200" height="40">
              <state varValue="1" text="one" color="255" action="note,one"/><state varValue="1.0" text="later"/>
              <state varName="musicOn" varValue="false" text="quiet"/></item>
            <item type="static" medium="rectFilled" color="0xFF0000" y="50" width="9" height="9">
              <state varName="gameName" varValue="wyrm" color="255"/></item>)");
    host.set("score", 1);
    harness.advanceFrames(2);
    // Both "1" and "1.0" match the number 1. The later state replaces only the text; the colour
    // and the action of the earlier one stay in force.
    EXPECT_EQ(fieldOf("b").text(), "later");
    EXPECT_EQ(fieldOf("b").formatAt(0).color, blue);
    // The static item has a state whose condition holds, yet it stays red: states are not applied
    // to this item type.
    EXPECT_EQ(harness.pixel({5, 55}), red);
    host.tap("b");
    // With no state matching, the button returns to its own action, so the second tap notes
    // "plain".
    host.set("score", 2);
    harness.advanceFrames(2);
    host.tap("b");
    EXPECT_THAT(notes, ElementsAre("one", "plain"));
}

TEST_F(Items, BarsFillFromTheLeftOrTheBottomAndHideOnlyOnAChange) {
    show(
        R"(<item type="bar" name="across" varName="score" maxValue="10" width="102" height="20" color="0xFF0000"
                  backColor="255" visibleVar="musicOn"/>
            <item type="bar" name="up" varName="score" maxValue="10" orientation="vertical" x="200" width="20"
                  height="102" color="0xFF0000" backColor="255"/>
            <item type="bar" medium="bitmap" id="shared.png" varName="share" varIsPercent="true"
                  orientation="vertical" x="300"/>)");
    host.doAction("setVar,score,3;setVar,share,0.25");
    harness.advanceFrames();
    // At 3 of 10 the fill takes 30 of the 100 pixels inside a one pixel border: columns 1 to 30
    // across, rows 71 to 100 upwards. The picture bar shows its lowest quarter from row 30, as for
    // a picture 40 high.
    const std::pair<Point, Rgb> expected[] = {{{30, 20}, red},   {{31, 20}, blue},  {{30, 21}, blue},
                                              {{210, 71}, red},  {{210, 70}, blue}, {{310, 30}, green},
                                              {{310, 29}, black}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(harness.pixel(point), color) << point.x << ", " << point.y;
    // The horizontal bar is 22 high for a declared 20, since its border is added to the height but
    // taken out of the width. The vertical bar keeps its declared size.
    EXPECT_EQ(host.node("across").bounds().size(), (Size{102, 22}));
    EXPECT_EQ(host.node("up").bounds().size(), (Size{20, 102}));

    host.doAction("toggleMusic");
    harness.advanceFrames();
    // Turning the music off does not hide the bar yet; visibleVar is looked at only when the bar's
    // own value changes, here from 3 to 4.
    EXPECT_TRUE(host.isShowing("across"));
    host.doAction("setVar,score,4;setVar,share,word");
    harness.advanceFrames();
    EXPECT_FALSE(host.isShowing("across"));
    // A value that is not a number leaves the picture bar empty, down to its bottom row.
    EXPECT_EQ(harness.pixel({310, 39}), black);

    host.doAction("setVar,score,-3");
    harness.advanceFrames();
    EXPECT_EQ(harness.pixel({210, 100}), blue);
    // A fill of -30 pixels drawn from the base would reach from about row 101 to 130, so row 115
    // would catch it.
    EXPECT_NE(harness.pixel({210, 115}), red) << "nothing is drawn below an empty bar";
}

// Adds what selectors need before their screen opens: a list of pictures, the game progress and an
// enabled mouse emulator.
struct Selectors : ModuleTest {
    /// Each of the pictures is 400 by 200, in upright quarters of red, green, blue and white.
    void showWithPictures(std::size_t count, const std::string& items, const std::string& imageSets = {}) {
        start(R"(<menu id="root"/><menu id="level"/><menu id="shown">)" + items + "</menu>" + imageSets,
              R"(<mouseEmulation enabled="true"/>)");
        host.inside([&] {
            const auto list = make<DataArray>();
            while (list->entries.size() < count) {
                const auto picture = make<Picture>(400, 200);
                // std::exchange hands out the old x and moves it on, so the stripes start at 0,
                // 100, 200 and 300.
                for (double x = 0; const Rgb color : {red, green, blue, white})
                    picture->fillRect({std::exchange(x, x + 100), 0, 100, 200}, opaque(color));
                list->entries.push_back(picture);
            }
            AssetLibrary::registerDataArray("images", list);
        });
        // Progress is set before showMenu, as locking is decided from it: with 1 reached, scenes 0
        // and 1 are open. The emulated cursor is parked far from the items under test.
        host.doAction(
            "setVar,currentMode,level;setVar,highestSceneReached,1;setCursorPosition,599,999;showMenu,shown");
    }

    /// Its size, and the colours near its two ends.
    std::string madeThumb(int index) {
        const auto thumb =
            host.inside([&] { return AssetLibrary::getBitmap(fmt::format("sceneThumb{}", index)); });
        // Masking with white strips the alpha byte, leaving six hex digits. Sampling four pixels
        // in from each end avoids the blurred edge of a scaled picture.
        return fmt::format("{}x{} {:06x} {:06x}", thumb->width(), thumb->height(), thumb->pixel(4, 4) & white,
                           thumb->pixel(thumb->width() - 4, 4) & white);
    }
};

TEST_F(Selectors, TheGridLocksLaterScenesAndStartsTheTappedOne) {
    // Two columns of 100 with a gap of 10 make 210, and one and a half rows make 150 + 5 = 155.
    // The half row still gets its thumbs, so there are four.
    showWithPictures(
        4, R"(<item type="hoSceneSelector" hCount="2" vCount="1.5" width="210" height="155" y="100"/>)");
    const auto thumbs = findAll<SceneThumb>(host.root());
    ASSERT_EQ(thumbs.size(), 4u);
    EXPECT_EQ(thumbs[3]->bounds(), (Rect{110, 110, 100, 50}));
    // This point is in the red quarter of thumb 2. A red channel below 0x10 shows that the locked
    // scene is darkened.
    EXPECT_LT(harness.pixel({5, 220}), 0x100000u);

    harness.tap(*thumbs[2]);
    EXPECT_EQ(host.text("gameInProgress"), "false");
    harness.moveTo({115, 110});
    // The point is in the red quarter of thumb 1, which has no blue of its own; about 128 means
    // that hovering lightens it halfway to white.
    EXPECT_NEAR(harness.pixel({115, 110}) & blue, 128, 2);
    harness.tap(*thumbs[1]);
    ASSERT_TRUE(host.awaitMenu("level"));
    host.doAction("note,{currentLevel} {hintsLeft} {zavozResetScore}");
    EXPECT_THAT(notes, ElementsAre("1 6 true"));
}

TEST_F(Selectors, ThumbnailsAreCutByTheFirstRuleThatApplies) {
    const char* item = R"(<item type="{}" useFullImage="{}" hCount="1" vCount="1" width="100" height="100">
        <cropOffset id="2" percent="0.5" mode="portrait"/></item>)";
    // Only sceneSelector uses the thumbArea. Starting at 300 and 150 wide, it runs past the 400
    // pixel picture, hence white on the left and black on the right. A centred square covers
    // columns 100 to 300, green to blue; the offset of 0.5 moves it to blue and white.
    const std::tuple<const char*, bool, std::vector<std::string>> cases[] = {
        {"sceneSelector", false, {"150x30 ffffff 000000", "100x100 00ff00 0000ff", "100x100 0000ff ffffff"}},
        {"sceneSelector", true, {"150x30 ffffff 000000", "200x100 ff0000 ffffff", "100x200 0000ff ffffff"}},
        {"hoSceneSelector",
         false,
         {"200x100 ff0000 ffffff", "200x100 ff0000 ffffff", "100x200 0000ff ffffff"}}};
    for (const auto& [type, whole, expected] : cases) {
        showWithPictures(
            3, fmt::format(fmt::runtime(item), type, whole),
            R"(<imageSet><thumbArea x="300" y="0" width="150" height="30"/></imageSet><imageSet/>)");
        EXPECT_EQ((std::vector{madeThumb(0), madeThumb(1), madeThumb(2)}), expected) << type << whole;
        // Bitmaps are made for all three pictures although the one-cell grid holds a single thumb.
        EXPECT_EQ(findAll<SceneThumb>(host.root()).size(), 1u);
    }
}

TEST_F(Selectors, TheGalleryAndTheViewerFollowOneVariable) {
    showWithPictures(
        3, R"(<item type="gallerySelector" vCount="1" width="600" height="120" backgroundColor="255"/>
        <item type="sceneViewer" name="viewer" id="{galleryScene}" y="200" width="200" height="300"/>
        <item type="sceneViewer" name="frozen" skipUpdate="true" visibleVar="casualMode" y="600"/>)",
        R"(<imageSet><thumbArea width="200" height="200"/></imageSet>
                        <imageSet><thumbArea x="100" width="100" height="200"/></imageSet>)");
    const auto thumbs = findAll<ImageSelectorThumb>(host.root());
    // There are three pictures but only two image sets with a thumbArea, and the gallery offers
    // just those two.
    ASSERT_EQ(thumbs.size(), 2u);
    EXPECT_EQ(thumbs[1]->globalBounds(), (Rect{330, 10, 50, 100}));
    // Row 115 is below the thumbs, which end at 110, so the background colour shows.
    EXPECT_EQ(harness.pixel({212, 115}), blue);
    EXPECT_TRUE(host.node("viewer").bounds().empty());

    harness.tap(*thumbs[1]);
    harness.advanceFrames();
    EXPECT_EQ(harness.pixel({350, 50}), green);
    // The 400 by 200 picture is halved to fit a width of 200 and centred in the height: (300 -
    // 100) / 2 = 100.
    EXPECT_EQ(host.node("viewer").bounds(), (Rect{0, 100, 200, 100}));
    host.doAction("setVar,galleryScene,0");
    harness.advanceFrames();
    // Setting the variable directly moves the selection too, so the thumbs follow the variable and
    // not just their own taps.
    EXPECT_TRUE(thumbs[0]->isSelected() && !thumbs[1]->isSelected());
    EXPECT_TRUE(host.isShowing("frozen"));
}

TEST_F(Selectors, TheEmulatedCursorTakesBackStepsThatLeaveTheArea) {
    showWithPictures(0, "");
    // A step is 25, and an axis found outside is moved one step back, not clamped. From -50, a
    // step right gives -25, which is corrected to 0, while y goes from 2000 to 1975. The case that
    // changes the step size comes last because the setting persists.
    const std::tuple<const char*, int, Point> cases[] = {
        {"setCursorPosition,10,10", keys::left, {10, 10}},
        {"setCursorPosition,590,0", keys::right, {590, 0}},
        {"setCursorPosition,-50,2000", keys::right, {0, 1975}},
        {"setCursorPosition,10,10;setVar,mouseEmulatedMoveAmount,5", keys::down, {10, 15}}};
    for (const auto& [action, key, expected] : cases) {
        host.doAction(action);
        harness.key(key);
        EXPECT_EQ(host.inside([] { return MouseEmulator::REFERENCE()->mousePoint(); }), expected) << action;
    }
}

TEST_F(Selectors, EnterClicksWhatCanBeSeenUnderTheEmulatedCursor) {
    showWithPictures(3, R"(<item type="button" medium="rect" width="50" height="50" action="note,seen"/>
        <item type="button" medium="rect" width="50" height="50" action="note,hidden" visible="false"/>
        <item type="sceneSelector" useFullImage="true" hCount="3" vCount="1" y="100" width="320" height="50"/>)");
    const auto enterAt = [&](const std::string& place) {
        host.doAction("setCursorPosition," + place);
        harness.advanceFrames();
        harness.key(keys::enter);
    };
    // The repeated place shows that Enter clicks again without a move. The right edge at 50 no
    // longer belongs to the button, and 250 falls on the third thumb, whose scene is locked.
    for (const char* place : {"25,25", "25,25", "50,25", "250,125"})
        enterAt(place);
    EXPECT_THAT(notes, ElementsAre("seen", "seen"));
    EXPECT_EQ(host.text("gameInProgress"), "false");
    // Thumbs are 100 wide and 110 apart, so this is the top left corner of the second one, and
    // that corner does count as inside.
    enterAt("110,100");
    EXPECT_TRUE(host.awaitMenu("level"));
    EXPECT_EQ(host.number("currentLevel"), 1);
}

} // namespace
} // namespace framework
