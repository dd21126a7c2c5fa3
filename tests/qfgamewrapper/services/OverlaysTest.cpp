/*
 * Checks when overlays appear, where they are placed and what a tap on them does. Tests name
 * overlays in the "ovr" setting, start the app and report a game location, which opens those meant
 * for it. Choices made by tapping are kept in DeviceSharedObject, and the steps written in an
 * overlay's document run through ActionManager. Tests that need their own documents pack them with
 * overlayMovie.
 */
#include "ServicesApp.h"
#include "bridges/net/DeviceSharedObject.h"
#include "platform/base/Error.h"
#include "platform/events/Schedule.h"
#include "qfgamewrapper/QuickLaunchManager.h"
#include "qfgamewrapper/assets/ActionManager.h"
#include "qfgamewrapper/assets/AssetLibrary.h"
#include "qfgamewrapper/overlays/OverlayManager.h"
#include "support/Fixtures.h"

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace support;
using namespace testing;
using platform::Value;

// Packs one document, named after the overlay, behind a UTF-8 byte order mark, so the documents
// made here also check that the mark is skipped. The body goes in as it is, which lets a test pass
// broken markup.
Bytes overlayMovie(const std::string& name, const std::string& body) {
    return moduleFile("<module><asset name=\"" + name + ".xml\"/></module>",
                      {{name + ".xml", "\xEF\xBB\xBF<promotion>" + body + "</promotion>"}});
}

TEST(Overlays, AnEntryPlacesThePanelAndForcedSizesScaleIt) {
    // The words after the name choose the edges. Without them the panel is at the top right,
    // "bottom" alone puts it at the left, and "center" gives 287, half of 574.
    const std::pair<const char*, Point> cases[] = {{"notifyDynamic", {574, 0}},
                                                   {"notifyDynamic,bottom,center", {287, 465}},
                                                   {"notifyDynamic,bottom", {0, 465}}};
    for (const auto& [entry, place] : cases) {
        ServicesApp app({{"ovr", entry}, {"stg", "noScaleForced"}}, ServicesApp::landscape);
        app.start();
        // The forced scale treats each axis separately: the 1024 by 600 landscape stage grows by 2
        // across and 2.5 down, as in the expected point.
        app.resizeWindow({2048, 1500});
        app.report("main_menu");
        EXPECT_EQ(findAll<MenuScreenManager>(app.stage()).at(0)->localToGlobal({}),
                  (Point{place.x * 2, place.y * 2.5}))
            << entry;
        EXPECT_EQ(app.stage().indexOf(app.node("notifyDynamic")), 1u);
    }
}

// In "var", notifyChannel gives the key under which the choice is stored and channelName the word
// shown in the question.
TEST(Overlays, ATapStoresTheChoiceAndClosingLastsForTheRun) {
    ServicesApp app({{"ovr", "notifyDynamic"}, {"var", "notifyChannel,cats;channelName,Cat"}});
    app.start();
    app.report("main_menu");
    EXPECT_THAT(app.texts(), IsSupersetOf({"Receive notifications when we\nrelease new Cat games?", "No"}));

    app.tap({300, 60});
    EXPECT_EQ(bridges::DeviceSharedObject::instance()->data().get("cats"), Value("true"));
    // The choice is posted as the string "true", not as a JSON boolean.
    EXPECT_EQ(app.requests.back().body, R"({"cats":"true"})");
    // Another location hides the overlay without closing it, so it returns at game_end and shows
    // the stored choice.
    app.report("playing");
    EXPECT_FALSE(app.shows("notifyDynamic"));
    app.report("game_end");
    EXPECT_THAT(app.texts(), Contains("Yes!"));

    // This tap closes the overlay. It stays away at the next main_menu, and the stored choice is
    // not undone.
    app.tap({580, 20});
    app.report("main_menu");
    EXPECT_FALSE(app.shows("notifyDynamic"));
    EXPECT_EQ(bridges::DeviceSharedObject::instance()->data().get("cats"), Value("true"));
}

// With "skip" the tap still changes the label, but nothing keeps the choice, so the next opening
// starts at "No" again.
TEST(Overlays, WithoutTheSharedObjectTheyOpenOnNo) {
    ServicesApp app({{"ovr", "notifyHiddenObject"}, {"dso", "skip"}});
    app.start();
    app.report("main_menu");
    app.tap({300, 60});
    EXPECT_THAT(app.texts(), Contains("Yes!"));
    app.report("main_menu");
    EXPECT_THAT(app.texts(), Contains("No"));
}

// Three movies fail in different ways: one has no file, one has no document inside, and one has
// markup that does not parse. Each must be logged while the two listed after them still load.
TEST(Overlays, BrokenMoviesStopNoOtherAndOnlyTheLastEarlyLocationIsAnswered) {
    ServicesApp app({{"ovr", "missing;bare;garbled;notifyDynamic;quickLaunch"}});
    app.package("bare.qfm", moduleFile("<module/>"));
    app.package("garbled.qfm", overlayMovie("garbled", "<config"));
    app.launch();
    app.advanceMs(999);
    // Both locations are reported in one callback before the overlays are ready. The second
    // replaces the first, so quickLaunch opens and notifyDynamic does not.
    afterMs(app.owner(), 1, [] {
        OverlayManager::checkOverlaysWithGameLocation("main_menu");
        OverlayManager::checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
    });
    app.start();
    EXPECT_TRUE(app.shows("quickLaunch"));
    EXPECT_FALSE(app.shows("notifyDynamic"));
    EXPECT_THAT(app.debugLog, Contains(EndsWith("failed to load its assets movie.")).Times(3));
    EXPECT_THAT(app.takeProblems(),
                ElementsAre(HasSubstr("missing.qfm"), HasSubstr("bare.xml"), HasSubstr("garbled.xml")));
    // The list does not merge equal names, so an asset supplied by two movies appears twice.
    EXPECT_THAT(AssetLibrary::getAssetList(), Contains("smallHappy.png").Times(2));
}

TEST(Overlays, ThePublishersMediationOnGooglePlayReplacesThem) {
    ServicesApp app({{"ovr", "notifyDynamic"}, {"qrv", ""}, {"ctx", "googleplay"}});
    app.start();
    app.report("main_menu");
    EXPECT_FALSE(app.shows("notifyDynamic"));
}

// Follows one document through display, rollover and release. Its later items cover the same
// square as the red button, so they would hide it or take its tap if they were drawn or active.
TEST(Overlays, DocumentsDecideWhatTakesThePointer) {
    ServicesApp app({{"ovr", "own"}, {"var", "who,me"}});
    // The picture is unknown, and neither that nor the blur filter may stop the rest of the menu.
    // Colour 255 is blue, and at angle 0 the shadow falls 20 pixels to the right, where alpha 0
    // hides it until the rollover sets it to 1.
    app.package("own.qfm", overlayMovie("own", R"(
        <config visibleOn="a,b" autoHide="false" defaultMenu="first" layerPosition="50"><background type="white" alpha="1"/></config>
        <menu id="first">
          <item type="static" medium="bitmap" source="unknown.png"/>
          <item type="button" medium="rectFilled" color="0xff0000" width="100" height="100" action="note,{who};showMenu,next">
            <filter type="blur"/><filter type="dropShadow" color="255" alpha="0" distance="20" angle="0"><rollover alpha="1"/></filter>
          </item>
          <item type="button" medium="rect" width="100" height="100" action="note,hidden" visible="false"/>
          <item type="button" medium="rect" width="100" height="100" action="note,disabled" mouseEnabled="false"/>
          <item type="other" medium="rectFilled" width="100" height="100"/>
        </menu>
        <menu id="next"><enterAction action="note,{who};showMenu,first"/></menu>)"));
    app.start();
    std::vector<std::string> notes;
    ActionManager::registerAction(app.owner(), "note", 1,
                                  [&](const auto& given) { notes.push_back(given[0]); });
    app.report("b");
    // "c" is not in visibleOn, but with autoHide off the overlay opened by "b" stays.
    app.report("c");
    EXPECT_EQ(app.pixel({50, 50}), 0xFF0000u);
    EXPECT_EQ(app.pixel({108, 50}), white);
    // The background takes the pointer where there is no button, so a tap there does not reach
    // what lies below.
    EXPECT_EQ(app.targetAt({300, 900}), &app.node("own"));

    // The press starts on the background and ends on the button: the release alone runs the
    // action.
    app.press({300, 900});
    app.moveTo({50, 50});
    EXPECT_EQ(app.pixel({108, 50}), 0x0000FFu);
    app.release({50, 50});
    // In the button's action {who} becomes "me" from the "var" setting. The enterAction of the
    // next menu is passed on as written, so its note is the literal "{who}" and its showMenu finds
    // no handler.
    EXPECT_THAT(notes, ElementsAre("me", "{who}"));
    EXPECT_THAT(app.traceLines, Contains("Unhandled action:showMenu"));
    // The second menu has no items, so the red square is gone and the white background shows.
    EXPECT_EQ(app.pixel({50, 50}), white);
}

// Both movies contain first.xml, and the text has to come from the second one.
TEST(OverlayAssets, ALaterMovieWinsANameAndMarksLeadToTheirFonts) {
    ServicesApp app({{"ovr", "first;second"}});
    app.package("first.qfm", overlayMovie("first", ""));
    // A name ending in "fontdef" points to a font movie, with or without a dot before it:
    // title.fontdef leads to title.qfm, which is here but is no font, and lostfontdef leads to
    // lost.qfm, which is not.
    app.package("second.qfm", moduleFile(R"(<module>
        <asset name="first.xml" file="a"/><asset name="second.xml" file="a"/>
        <asset name="title.fontdef" file="a"/><asset name="title.qfm" file="a"/><asset name="lostfontdef" file="a"/>
        </module>)",
                                         {{"a", "<later/>"}}));
    app.start();
    const auto document =
        std::dynamic_pointer_cast<AssetLibrary::Text>(AssetLibrary::getInstance("first.xml"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->text, "<later/>");
    EXPECT_THAT(app.takeProblems(),
                ElementsAre(HasSubstr("title.qfm: not a font"), HasSubstr("lacks the font lost.qfm")));
}

// Every handler registered under a name gets the step, so "pair,a,b" is heard twice until the
// first one is unregistered.
TEST(OverlayActions, StepsReachTheirHandlersOrTheFallbackAndCannotRunAway) {
    Harness harness;
    std::vector<std::string> heard;
    const auto hear = [&](const ActionManager::Fields& given) { heard.push_back(join(given, "+")); };
    const Handle first = ActionManager::registerAction(harness.owner(), "pair", 2, hear);
    ActionManager::registerAction(harness.owner(), "pair", 2, hear);
    ActionManager::registerAction(harness.owner(), ActionManager::DEFAULT, 1, hear);
    // "pair,short" has one field where two are required and is heard by nobody, not even the
    // fallback. The fallback gets an unknown step whole, as the single field "other,x".
    ActionManager::doAction("pair,a,b;pair,short;other,x");
    ActionManager::unregister(first);
    ActionManager::doAction("pair,c,d");
    EXPECT_THAT(heard, ElementsAre("a+b", "a+b", "other,x", "c+d"));

    // This handler calls its own action again, so without a limit on nesting it would never
    // return.
    ActionManager::registerAction(harness.owner(), "again", 0,
                                  [](const auto&) { ActionManager::doAction("again"); });
    EXPECT_THROW(ActionManager::doAction("again"), Error);
    // After the error an ordinary action must run again, so the nesting that led to it may not
    // remain counted.
    EXPECT_NO_THROW(ActionManager::doAction("pair,e,f"));
}

TEST(Overlays, TheTestingOverlaysStayUntilTheyAreAnswered) {
    ServicesApp app({{"ovr", "message;rewardedVideoTesting"}, {"ctx", "desktop"}});
    app.start();
    app.report("level_end");
    EXPECT_THAT(app.texts(), Contains(StartsWith("Achievement granted with id:\nlevel_end")));
    app.tap({300, 100});
    EXPECT_FALSE(app.shows("message"));

    std::string outcomes;
    // Both signals write to one string, which shows that each button sets off exactly one of them,
    // and in which order.
    OverlayManager::getInstance().rewardedVideoSucceeded.connect(app.owner(), [&] { outcomes += "won "; });
    OverlayManager::getInstance().rewardedVideoFailed.connect(app.owner(), [&] { outcomes += "lost "; });
    for (const char* label : {"Watch It All", "Leave Early"}) {
        // Either button closes the overlay, so it has to be opened again for each label.
        OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting");
        app.tap(*app.findText(label));
        EXPECT_FALSE(app.shows("rewardedVideoTesting"));
    }
    EXPECT_EQ(outcomes, "won lost ");
}

// With "qui" set, the quick launch overlay opens at main_menu in place of notifyDynamic, which is
// also configured for that location.
TEST(QuickLaunch, TakesOverTheMainMenuWhenSwitchedOn) {
    ServicesApp app({{"ovr", "notifyDynamic;quickLaunch"}, {"qui", "true"}});
    app.scriptDevice(R"({"com.quillfen.quicklaunch": {}})");
    app.start();
    app.report("main_menu");
    EXPECT_FALSE(app.shows("notifyDynamic"));
    app.tap({300, 60});
    app.tap(app.node("lockScreenSettings"));
    EXPECT_EQ(app.node("lockScreenSettings").bounds().right(), 600);
    EXPECT_THAT(app.callsTo(QuickLaunchManager::extensionId),
                ElementsAre("start()", "showOptIn()", "showSettings()", "showSettings()"));

    // The takeover is limited to the main menu: at game_end the usual overlay is back and both
    // quick launch views are gone.
    app.report("game_end");
    EXPECT_TRUE(app.shows("notifyDynamic"));
    EXPECT_FALSE(app.shows("quickLaunch") || app.shows("lockScreenSettings"));
}

} // namespace
} // namespace qfgamewrapper
