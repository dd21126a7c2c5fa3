/*
 * Tests the launcher page of builds that hold several games, driving it by taps and keys as a
 * player would. MultiGameApp packages a launcher movie made of named buttons. The parts of a name,
 * divided by underscores, say what a tap does, so btn_loadgame_junk loads junk.qfm. startLauncher
 * brings the page up, choose taps a button and gives the app 100 ms to react, and the tests then
 * look at the stage, the probe game, opened addresses and logs.
 */
#include "qfgamewrapper/launcher/Launcher.h"
#include "platform/events/Schedule.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace testing;
using qfgameapi::QFGameAPI;
using support::ProbeGame;
using support::WrapperHarness;

/// Buttons of those names, one beneath the other.
std::string buttons(const std::vector<std::string>& names) {
    std::string movie;
    int y = 0;
    for (const std::string& name : names) {
        // y is raised before it is used, so the buttons stand at 60, 120, 180 and so on. Being 50
        // high they leave a gap of 10 and do not cover one another.
        movie += "<container button='true' name='" + name + "' y='" + std::to_string(y += 60) +
                 "'><shape width='200' height='50'/></container>";
    }
    return movie;
}

struct MultiGameApp : WrapperHarness {
    explicit MultiGameApp(const std::string& movie, support::HarnessOptions options = {})
        : WrapperHarness(asMultiGame(std::move(options))) {
        packageLauncher(movie);
    }

    // Static because it runs before the base class is constructed. insert leaves a key that is
    // already present untouched, so a ctx of ios given by a test is not turned into amazon.
    static support::HarnessOptions asMultiGame(support::HarnessOptions options) {
        options.settings.insert({{"mod", "multi"}, {"ctx", "amazon"}});
        return options;
    }

    void choose(std::string_view button) {
        tap(node(button));
        advanceMs(100);
    }

    bool showsLauncher() const { return !support::findAll<Launcher>(stage()).empty(); }
};

TEST(LauncherPage, AGameComesAndGoesAnyNumberOfTimesLeavingNothingBehind) {
    struct GameStatics {
        std::shared_ptr<int> token;
    };
    for (const char* context : {"amazon", "ios"}) {
        MultiGameApp app(buttons({"btn_loadgame_game"}), {.settings = {{"ctx", context}}});
        const auto token = std::make_shared<int>();
        // The token counts what a game leaves behind. This hook captures it by reference and adds
        // nothing to the count, while the statics and the three callbacks below hold copies.
        app.probe.onCreate = [&](Node& root) {
            // Statics belong to one load of the game's code. Had those of an earlier round
            // survived, exchange would return that round's token in place of null.
            EXPECT_EQ(std::exchange(statics<GameStatics>().token, token), nullptr);
            // Callbacks with this owner are tied to the code domain and not to root, so removing
            // the game's node is not enough to end them.
            Owner& forEver = CodeDomain::current().callbacks();
            everyMs(forEver, 10, [token] {});
            everyFrame(forEver, [token] {});
            app.stage().keyUp.connect(forEver, [token] {});
            root.click.connect(root, [] { QFGameAPI::requestQuit(); });
            app.stage().setScaleMode(ScaleMode::NoBorder);
        };
        app.startLauncher();
        // Taken with the launcher up and before a game has run, as the mark to which the count
        // must return after a round.
        const std::size_t tasks = app.taskCount();
        for (int round = 1; round <= 5; ++round) {
            app.choose("btn_loadgame_game");
            ASSERT_TRUE(app.probe.isRunning());
            EXPECT_FALSE(app.showsLauncher());
            // Odd rounds leave through the game's own requestQuit in its click handler, even
            // rounds through the back key, and both must clean up equally.
            if (round % 2)
                app.tap(*app.probe.root());
            else
                app.key(keys::back);
            app.advanceMs(1000);
            ASSERT_TRUE(app.showsLauncher());
            EXPECT_EQ(app.probe.loads, round);
            EXPECT_EQ(app.probe.root(), nullptr);
            // The one owner left is the local variable token, so the statics, the timer, the frame
            // callback and the key listener have been destroyed.
            EXPECT_EQ(token.use_count(), 1);
            EXPECT_EQ(app.taskCount(), tasks);
            EXPECT_EQ(app.stage().childCount(), 2u);
            EXPECT_EQ(app.stage().scaleMode(), ScaleMode::ShowAll);
        }
        EXPECT_FALSE(app.hasExited());
        app.key(keys::back);
        EXPECT_TRUE(app.hasExited());
    }
}

TEST(LauncherPage, TheShippedOneOffersEveryGame) {
    // The same probe module is stored under the four names, so the test is about the shipped page:
    // it must have a button for each name, and the button must start a game.
    for (const std::string game : {"mahjong", "memory", "hiddenObject", "hiddenDetective"}) {
        WrapperHarness app(support::HarnessOptions{.app = "collection", .settings = {{"spl", "false"}}});
        FileStorage::storeFile(game + ".qfm", ProbeGame::moduleFile());
        app.startLauncher();
        app.tap(app.node("btn_loadgame_" + game));
        EXPECT_TRUE(app.runUntil([&] { return app.probe.isRunning(); })) << game;
    }
}

TEST(LauncherPage, ReturnsWhenAModuleIsNoGame) {
    // The cases fail in different ways: bytes that are no module, a picture, a module without a
    // game, and one naming foreign code. Empty bytes stand for the picture, which pngFile makes
    // below.
    const std::pair<std::string, Bytes> modules[] = {
        {"junk", "not a module"},
        {"picture", ""},
        {"movie", support::moduleFile("<module/>")},
        {"foreign", support::moduleFile(R"(<module main="Main" code="../evil"/>)")},
    };
    for (const auto& [name, bytes] : modules) {
        MultiGameApp app(buttons({"btn_loadgame_" + name, "btn_loadgame_missing", "btn_loadgame_game"}));
        app.package(name + ".qfm", bytes.empty() ? support::pngFile(2, 2) : bytes);
        app.startLauncher();
        app.choose("btn_loadgame_" + name);
        // This tap needs the launcher to be back after the first failure, and the good game's tap
        // needs it back after the second.
        app.choose("btn_loadgame_missing");
        EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr(name + ".qfm"), HasSubstr("missing.qfm")));
        app.choose("btn_loadgame_game");
        EXPECT_TRUE(app.probe.isRunning());
    }
}

TEST(LauncherPage, TheBackKeyBeforeItHasLoadedClosesTheApp) {
    MultiGameApp app("");
    app.startUp();
    app.key(keys::back);
    EXPECT_TRUE(app.hasExited());
}

TEST(LauncherPage, UpdatedCopiesTakeThePlaceOfPackagedOnes) {
    // The packaged page is empty, so the button can come only from the stored copy. Its name is
    // cut at the underscores and the third part names the file: btn_loadgame_new_ignored loads
    // new.qfm.
    MultiGameApp app("");
    FileStorage::storeFile(
        "combopicker.qfm",
        support::moduleFile("<module><movie>" + buttons({"btn_loadgame_new_ignored"}) + "</movie></module>"));
    FileStorage::storeFile("new.qfm", ProbeGame::moduleFile());
    app.startLauncher();
    app.choose("btn_loadgame_new_ignored");
    EXPECT_TRUE(app.probe.isRunning());
}

TEST(LauncherPage, ADamagedUpdateGivesWayToThePackagedOneJustOnce) {
    for (const bool packagedOneIsSound : {true, false}) {
        MultiGameApp app(buttons({"btn_quit"}));
        FileStorage::storeFile("combopicker.qfm", "cut short");
        // Replaces the good page packaged by the constructor, so that neither copy can be loaded.
        if (!packagedOneIsSound)
            app.package("combopicker.qfm", "cut short");
        app.startUp();
        app.advanceMs(1000);
        // One problem for the stored copy, and a second if the packaged one fails too. Retries
        // that went on beyond that would add more within the 1000 ms.
        EXPECT_THAT(app.takeProblems(),
                    AllOf(SizeIs(packagedOneIsSound ? 1 : 2), Each(HasSubstr("combopicker.qfm"))));
        if (packagedOneIsSound)
            app.choose("btn_quit");
        else
            app.key(keys::back);
        EXPECT_TRUE(app.hasExited());
    }
}

TEST(LauncherPage, TurnsItsPagesAndBindsEachButtonOnce) {
    MultiGameApp app("<container name='page_1'>" +
                     buttons({"btn_showpage_2", "btn_showpage_9", "btn_openapppurchasepage_book",
                              "btn_openapppurchasepage_other"}) +
                     "</container><container name='page_2' visible='false'>" +
                     buttons({"btn_showpage_1", "btn_moregames", "btn_quit"}) + "</container>");
    app.package("directLinks.xml",
                "<directLinks><amazon><link name='book' uri='amzn://book'/></amazon></directLinks>");
    app.startLauncher();
    for (const char* button :
         {"btn_showpage_9", "btn_showpage_2", "btn_showpage_1", "btn_openapppurchasepage_book",
          "btn_openapppurchasepage_other", "btn_showpage_2"})
        app.choose(button);
    // Page 1 has been shown twice by now, yet the link opened once. Had its buttons been bound
    // again on the return, one tap would open it twice. Page 9 does not exist and other has no
    // listed link, so those taps open nothing.
    EXPECT_THAT(app.openedUrls, ElementsAre("amzn://book"));
    EXPECT_FALSE(app.node("page_1").visible());

    app.choose("btn_moregames");
    EXPECT_TRUE(app.controller().showingMoreGames);
    app.key(keys::back);
    EXPECT_FALSE(app.hasExited());
    app.choose("btn_quit");
    EXPECT_TRUE(app.hasExited());
}

TEST(LauncherPage, ShowsTheOverlaysOfItsEventsAndOpensMoreGamesOfACategory) {
    MultiGameApp app(
        "<shape name='event_reportGameState_mainMenu'/><shape name='event_reportGameState_level_select'/>"
        "<shape name='event_reportGameState'/>" +
        buttons({"btn_moregamescategory_puzzles_and_more"}));
    app.startLauncher();
    std::vector<std::string> locations;
    for (const std::string& line : app.debugLog) {
        if (line.starts_with("Check overlay with location of:"))
            locations.push_back(line.substr(line.find(':') + 1));
    }
    // The third part of the name is the state: mainMenu is turned into main_menu, and level_select
    // is cut at the underscore to level. The event without a state asks for no overlay.
    EXPECT_THAT(locations, ElementsAre("main_menu", "level"));

    app.choose("btn_moregamescategory_puzzles_and_more");
    EXPECT_TRUE(app.controller().showingMoreGames);
    app.key(keys::back);
    EXPECT_FALSE(app.controller().showingMoreGames);
    EXPECT_FALSE(app.hasExited());
}

TEST(LauncherPage, TheBackKeyDuringASplashReturnsToItWhereASingleGameBuildLeavesTheKeyToThePlatform) {
    for (const bool multiGame : {true, false}) {
        SCOPED_TRACE(multiGame ? "multi" : "single");
        // The settings given first stand against those of a multi-game build.
        MultiGameApp app(buttons({"btn_loadgame_game"}),
                         {.settings = {{"spl", "true"}, {"mod", multiGame ? "multi" : "single"}}});
        app.package("qfSplashAnim.dat",
                    support::moduleFile("<module width='10' height='10'><movie/></module>"));
        if (multiGame) {
            app.startLauncher();
            app.choose("btn_loadgame_game");
        } else {
            app.startUp();
        }
        app.advanceMs(1000);
        app.key(keys::back);
        EXPECT_EQ(app.hasExited(), !multiGame);
        // Long enough for the splash to end and the game to load, had the key not cancelled both.
        app.advanceMs(5000);
        EXPECT_EQ(app.probe.loads, 0);
        EXPECT_EQ(app.showsLauncher(), multiGame);
    }
}

TEST(LauncherPage, ComplainsOfNamesThatLackAPart) {
    const std::vector<std::string> incomplete{"btn",
                                              "content",
                                              "content_ad300x250",
                                              "btn_showpage",
                                              "btn_moregamescategory",
                                              "btn_openapppurchasepage",
                                              "btn_loadgame"};
    // The incomplete names sit inside a container, so nested nodes must be examined too. The three
    // names beside it have to pass without an error: an unknown action, a bare event and an empty
    // name.
    MultiGameApp app("<container name='buried'>" + buttons(incomplete) + "</container>" +
                     buttons({"btn_dance", "event", ""}));
    app.startLauncher();
    std::vector<std::string> named;
    for (const std::string& line : app.traceLines) {
        if (line.starts_with("Error: "))
            named.push_back(split(line, " ")[1]);
    }
    EXPECT_EQ(named, incomplete);
}

TEST(LauncherPage, IsScaledAsTheSettingsSay) {
    // The window is 1024 by 588. In the first case cox doubles the width to 200. In the second the
    // window's own ratios take its place, 1024 / 1024 = 1 and 588 / 600 = 0.98, hence 100 by 98.
    // In the third coy gives a height of 300, and the offset is (588 - 600) / 2 = -6.
    const std::pair<WrapperHarness::Settings, Rect> cases[] = {
        {{{"cox", "2"}, {"csc", "true"}}, {0, 0, 200, 100}},
        {{{"cox", "2"}, {"csc", "true"}, {"stg", "noScaleForced"}}, {0, 0, 100, 98}},
        {{{"coy", "3"}, {"stg", "noScale"}}, {0, -6, 100, 300}},
    };
    for (const auto& [settings, bounds] : cases) {
        MultiGameApp app("<shape name='square' width='100' height='100'/>",
                         {.settings = settings, .stageSize = {1024, 600}});
        app.resizeWindow({1024, 588});
        app.startLauncher();
        EXPECT_EQ(app.node("square").globalBounds(), bounds);
    }
}

TEST(LauncherPage, KeepsThePlayersNameAndRevealsTheDeviceIdForTheSupportWord) {
    const std::string movie = "<text name='txt_playerName' input='true' width='300' height='40'/>"
                              "<text name='txt_deviceId' y='100' width='300' height='40'/>";
    const support::TemporaryFolder storage;
    const support::HarnessOptions options{.services = {{"deviceIdRevealWord", "qap.tro87"}},
                                          .storageFolder = storage.path()};
    {
        MultiGameApp app(movie, options);
        app.scriptDevice(R"({"com.qrv.tavi": {"getTAVI": {"result": "tablet-1"}}})");
        app.startLauncher();
        auto& field = dynamic_cast<TextField&>(app.node("txt_playerName"));
        const auto edit = [&](std::string_view name) {
            app.tap(field);
            // The greeting has to give way during editing, or it would become part of the name.
            EXPECT_THAT(field.text(), Not(StartsWith("Welcome")));
            field.setSelection(0, field.text().size());
            app.key(keys::backspace);
            app.type(name);
        };
        EXPECT_THAT(app.texts(), ElementsAre("Welcome Player"));
        edit("QAP.tro87");
        // The word matches whatever the case of its letters, and the id appears while typing,
        // before Enter confirms the name.
        EXPECT_THAT(app.texts(), ElementsAre("QAP.tro87", "tablet-1"));
        app.key(keys::enter);
        EXPECT_THAT(app.texts(), ElementsAre("Welcome QAP.tro87", "tablet-1"));
        edit("");
        app.key(keys::enter);
        // An empty name falls back to Player, and the id disappears because the name is no longer
        // the word.
        EXPECT_THAT(app.texts(), ElementsAre("Welcome Player"));
        edit("Ada");
        // A point to the right of both fields, which are 300 wide. Leaving the field must save the
        // name just as Enter does.
        app.tap(Point{500, 900});
    }
    MultiGameApp restarted(movie, options);
    restarted.startLauncher();
    EXPECT_THAT(restarted.texts(), ElementsAre("Welcome Ada"));
}

} // namespace
} // namespace qfgamewrapper
