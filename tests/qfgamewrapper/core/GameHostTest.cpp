/*
 * Runs a probe game inside the wrapper and checks what the host does with it, from splash and
 * loading to messages, scaling, services and shutdown. A test gives its settings to
 * WrapperHarness, and packages files, scripts device answers or sets probe.onCreate before startUp
 * or startGame, since starting and loading use them. After that advanceMs moves the app along
 * while probe.run and probe.call make requests as the game. The outcome is read from the stage,
 * the probe's counters and the recorded logs, messages and problems.
 */
#include "platform/base/Error.h"
#include "platform/events/Schedule.h"
#include "platform/modules/GameLibraries.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/host/GameCommands.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace testing;
using platform::Value;
using qfgameapi::QFGameAPI;
using qfgameapi::QFGameEvent;
using support::ProbeGame;
using support::WrapperHarness;

Bytes splashMovie() {
    return support::moduleFile(R"(<module width="200" height="100">
        <movie><shape name="logo" width="200" height="100" color="0xffffff"/></movie></module>)");
}

// The logo's expected bounds are those of a 200 by 100 movie centred on a 600 by 1024 stage: (600
// - 200) / 2 = 200 and (1024 - 100) / 2 = 462. The pixel at 5, 5 lies outside the logo and so
// shows the colour given by bgc.
TEST(GameHost, ShowsTheSplashForThreeSecondsOnItsBackground) {
    WrapperHarness app({{"spl", "true"}, {"bgc", "0x336699"}});
    app.package("qfSplashAnim.dat", splashMovie());
    app.startUp();
    app.advanceMs(2950);
    EXPECT_EQ(app.node("logo").globalBounds(), (Rect{200, 462, 200, 100}));
    EXPECT_EQ(app.pixel({5, 5}), 0x336699u);
    EXPECT_EQ(app.probe.loads, 0);
    // Brings the total to 3100 ms, just past the three seconds. The pixel tested next lies within
    // the old logo's bounds, so finding the game's colour there means the splash is gone.
    app.advanceMs(150);
    EXPECT_EQ(app.pixel({300, 512}), ProbeGame::color);
}

TEST(GameHost, SkipsASplashThatCannotBeLoaded) {
    WrapperHarness app({{"spl", "true"}});
    app.startUp();
    // Far less than three seconds: a missing splash must not cost the player its waiting time,
    // though it is still reported as a problem.
    app.advanceMs(100);
    EXPECT_TRUE(app.probe.isRunning());
    EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("qfSplashAnim.dat")));
}

TEST(GameHost, AShutdownCancelsWhateverIsOnItsWay) {
    // The shutdown falls at three moments: right after a load that begins with a splash, one
    // second into the splash, and right after a load without one.
    for (const auto& [splash, waitMs] : {std::pair{"true", 0}, {"true", 1000}, {"false", 0}}) {
        WrapperHarness app({{"spl", splash}});
        app.package("qfSplashAnim.dat", splashMovie());
        app.startGame();
        app.host().loadGame(GameWrapper::GAME_URL);
        if (waitMs)
            app.advanceMs(waitMs);
        app.host().shutdownGame();
        // Longer than the splash lasts, so a load that had survived the shutdown would have raised
        // loads to 2 by now. The one counted load is that of startGame.
        app.advanceMs(5000);
        EXPECT_EQ(app.probe.loads, 1);
        EXPECT_EQ(app.stage().childCount(), 1u);
        EXPECT_THROW(app.host().sendPlatformToGame(QFGameWrapper::ctx()), Error);
    }
}

TEST(GameHost, HasWrittenEverythingByTheTimeTheGameHearsOfIt) {
    WrapperHarness app({{"ctx", "nook"}, {"var", "showQuitButtons,false;showLeaderboardButtons,true"}});
    std::string seen;
    app.probe.onCreate = [&](Node& root) {
        // The config is read inside the first message, because a game may use it from that moment
        // on. A value written later would show as a wrong field in seen.
        QFGameAPI::addEventListener(root, QFGameEvent::CONTAINER_READY, [&](const QFGameEvent&) {
            const auto& config = QFGameAPI::config();
            seen = Value(ValueList{QFGameAPI::platform(), QFGameAPI::playerName(), config.showQuitButtons,
                                   config.showMoreGamesButtons, config.showLeaderboardButtons,
                                   app.probe.isRunning()})
                       .toText();
        });
    };
    app.startGame();
    // The first two flags after the name show that var turned showQuitButtons off and that
    // showMoreGamesButtons, which var does not mention, stays true. The last false shows that the
    // game is not running yet while it hears the message.
    EXPECT_EQ(seen, "nook,Guest,false,true,true,false");
    EXPECT_THAT(app.probe.events, ElementsAre("qfwContainerReady", "qfwSetPlatform"));
    EXPECT_EQ(app.stage().frameRate(), ProbeGame::frameRate);
    EXPECT_FALSE(QFGameWrapper::instance().usesGpuFramework);
}

TEST(GameHost, HostsAnOutdatedApiAndNoticesTheGpuFramework) {
    WrapperHarness app({{"ctx", "ark"}});
    // This API has two properties that read as empty and discard what is written, and two methods
    // that do nothing. The host has to get through hand-over and shutdown with no more than that.
    // The module's code attribute selects it by the name old.
    GameLibraries::current().add("old", [](ClassRegistry& classes) {
        const auto api = make<DynamicObject>();
        for (const char* name : {"platform", "playerName"})
            api->defineProperty(
                *api, name, [] { return Value(); }, [](const Value&) {});
        for (const char* name : {"__containerReady", "__onContainerMessage"})
            api->defineMethod(*api, name, [](const ValueList&) { return Value(); });
        classes.defineClass(ApiProxy::apiClassName, api);
        classes.defineClass(GameWrapper::gpuFrameworkClassName, make<DynamicObject>());
    });
    app.package("game.qfm", support::moduleFile(R"(<module code="old"/>)"));
    app.startUp();
    app.advanceMs(100);
    EXPECT_THAT(app.traceLines,
                IsSupersetOf({"Outdated Client API used", "Please see documentation for example.",
                              "API created successfully."}));
    EXPECT_TRUE(QFGameWrapper::instance().usesGpuFramework);
    app.host().shutdownGame();
    EXPECT_THAT(app.debugLog, Not(Contains("unable to shut down game")));
}

TEST(GameHost, CentresTheGameWhereOnlyASystemBarIsMissingAndStretchesItOtherwise) {
    struct Case {
        WrapperHarness::Settings settings;
        Size window;
        double y;
        ScaleMode mode;
    };
    // The stage is 1024 by 600. A window 580 high keeps NoScale and moves the game by (580 - 600)
    // / 2 = -10, or by the full -20 with aln set to top. A height of 579 or a width of 1023
    // already gives ExactFit without an offset. noScaleForced keeps NoScale but does not move the
    // game.
    const Case cases[] = {
        {{}, {800, 480}, 0, ScaleMode::ShowAll},
        {{{"stg", "noScale"}}, {1024, 580}, -10, ScaleMode::NoScale},
        {{{"stg", "noScale"}, {"aln", "top"}}, {1024, 580}, -20, ScaleMode::NoScale},
        {{{"stg", "noScale"}}, {1024, 579}, 0, ScaleMode::ExactFit},
        {{{"stg", "noScale"}}, {1023, 600}, 0, ScaleMode::ExactFit},
        {{{"stg", "noScaleForced"}}, {1024, 580}, 0, ScaleMode::NoScale},
        {{{"stg", "noScaleBottomAlign"}}, {800, 480}, 0, ScaleMode::NoBorder},
        {{{"stg", "exact"}}, {800, 480}, 0, ScaleMode::ExactFit},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        WrapperHarness app(support::HarnessOptions{.settings = each.settings, .stageSize = {1024, 600}});
        app.resizeWindow(each.window);
        app.startGame();
        EXPECT_EQ(app.host().gamePosition(), (Point{0, each.y}));
        EXPECT_EQ(QFGameWrapper::ctx().yOffset, each.y);
        EXPECT_EQ(app.stage().scaleMode(), each.mode);
    }
}

TEST(GameHost, AGameMayQuitFromInsideAnyMessage) {
    for (const auto type : {QFGameEvent::CONTAINER_READY, QFGameEvent::SETTING_PLATFORM,
                            QFGameEvent::GAME_PAUSING, QFGameEvent::GAME_QUITTING}) {
        SCOPED_TRACE(type);
        WrapperHarness app;
        app.probe.onCreate = [&](Node& root) {
            QFGameAPI::addEventListener(root, type, [](const QFGameEvent&) { QFGameAPI::requestQuit(); });
        };
        app.startUp();
        app.advanceMs(100);
        app.deactivate();
        // A listener for GAME_QUITTING cannot start the quit itself, so the first request comes
        // from here. The listener's own requestQuit then arrives in the middle of quitting, and
        // the message must still be counted once.
        if (type == QFGameEvent::GAME_QUITTING)
            app.probe.run(QFGameAPI::requestQuit);
        EXPECT_TRUE(app.hasExited());
        EXPECT_THAT(app.probe.events, Contains("qfwGameQuitting").Times(1));
        EXPECT_EQ(app.probe.root(), nullptr);
    }
}

TEST(GameHost, LogsAGamesUncaughtErrorAndKeepsItRunning) {
    WrapperHarness app;
    app.probe.onCreate = [](Node& root) { everyMs(root, 200, [] { throw Error("slipped", 42); }); };
    app.startGame();
    app.advanceMs(600);
    const auto namesIt = AllOf(HasSubstr("42"), HasSubstr("slipped"));
    // The log takes the repeated error more than once, while the list of problems holds it a
    // single time.
    EXPECT_THAT(app.debugLog, Contains(namesIt).Times(Gt(1)));
    EXPECT_THAT(app.takeProblems(), ElementsAre(namesIt));
    EXPECT_TRUE(app.probe.isRunning());
}

TEST(HostServices, AnswerQuestionsAndEchoRequests) {
    WrapperHarness app({{"var", "color,red"}});
    app.scriptDevice(R"({"com.qrv.tavi": {"getTAVI": {"result": "tablet-1"}}})");
    app.startGame();
    FileStorage::storeFile("game/0.qfm", support::moduleFile("<module/>"));
    app.takeMessages();
    app.probe.run([] {
        EXPECT_EQ(QFGameAPI::getConfigVariable("color"), "red");
        EXPECT_EQ(QFGameAPI::getConfigVariable("size"), std::nullopt);
        // The slash becomes an underscore in storage, and the stored path is returned because a
        // copy of that name exists.
        EXPECT_THAT(*QFGameAPI::getFilePath("game/0.qfm"), EndsWith("/files/game_0.qfm"));
        QFGameAPI::log("hello");
        QFGameAPI::requestPause();
        QFGameAPI::requestResume();
    });
    EXPECT_EQ(app.probe.call("getDeviceId").toText(), "tablet-1");
    EXPECT_THAT(app.debugLog, Contains("Log From API:hello"));
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGamePausing", "qfwGameResumed"));
}

TEST(HostServices, TrackOnlyTheLogMessagesThatAskForIt) {
    WrapperHarness app;
    app.startGame();
    app.probe.run([] { QFGameAPI::log("plain"); });
    runGameCommand(app.host(), {"qfLog", "game", Arguments({"wanted", true})});
    EXPECT_THAT(app.debugLog, Contains(HasSubstr("GameLog:")).Times(1));
    EXPECT_THAT(app.debugLog, Contains("TrackingManager: GameLog:wanted"));
}

TEST(HostServices, AreDescribedInTheDesktopContextAlone) {
    // White space in an achievement's id is dropped wherever it stands, so a space, a tab and a
    // line end leave firstwin. A level_end state is described as an achievement with the state as
    // its id.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { QFGameAPI::show3rdPartyAd("here"); }, "Full screen ad called with location:\nhere\n\n"},
        {[] { QFGameAPI::displayScoreboard("best"); }, "Display Leaderboard with id:\nbest\n\n"},
        {[] { QFGameAPI::submitScore("best", 12.5, ""); },
         "Submitting score of:12.5\n with leaderboard id:best"},
        {[] { QFGameAPI::grantAchievement(" first\twin\r\n"); },
         "Achievement granted with id:\nfirstwin\n\n"},
        {[] { QFGameAPI::reportGameState("level_end"); }, "Achievement granted with id:\nlevel_end\n\n"},
    };
    // A std::string and not a pointer, since the comparison with desktop below has to compare the
    // text.
    for (const std::string context : {"desktop", "amazon"}) {
        WrapperHarness app({{"ctx", context}});
        app.startGame();
        for (const auto& [request, description] : cases) {
            app.probe.run(request);
            EXPECT_EQ(GameConfig::get("testingMessage").value_or("").starts_with(description),
                      context == "desktop")
                << description;
        }
    }
}

TEST(HostServices, AskForInterstitialsWhereTheSettingsSay) {
    const auto locationsWith = [](const WrapperHarness::Settings& settings) {
        WrapperHarness app(settings);
        app.startGame();
        app.probe.run([] { QFGameAPI::reportGameState("main_menu"); });
        app.probe.run([] { QFGameAPI::customCommand("show3rdpartyad"); });
        // With gas set, these three requests end in two synced lines, so one of them brings no
        // such advertisement. Without the setting there are none.
        for (int request = 0; request < 3; ++request) {
            app.probe.run([] { QFGameAPI::showAd(0, 0); });
            app.advanceMs(30'000);
        }
        // Keeps the advertisement lines in their order. With the prefix removed and bars between
        // them, one string comparison checks places, order and count together.
        std::erase_if(app.debugLog,
                      [](const std::string& line) { return !line.starts_with("show advertisement:"); });
        return replaceAll(join(app.debugLog, "|"), "show advertisement:", "");
    };
    EXPECT_EQ(locationsWith({}), "gameEndScreen");
    EXPECT_EQ(locationsWith({{"gsa", "true"}, {"gas", "true"}, {"var", "showAdOnMainMenu,true"}}),
              "gameStart|main_menu_auto_ad|gameEndScreen|synced with internall 300x250|synced with internall "
              "300x250");
}

TEST(HostServices, ReadTheDevicesAppsOncePerVisitToTheForeground) {
    WrapperHarness app;
    app.scriptDevice(R"({"com.tolvex.wrappertools": {"getInstalledPackages":
        {"result": "air.com.first\tFirst\nair.com.quillfen.lanternfal\tLanternfall"}}})");
    app.startGame();
    const auto has = [&](const char* id) { return app.probe.call("isPackageInstalled", {id}).toBoolean(); };
    const auto readings = [&] {
        return std::ranges::count(app.callsTo("com.tolvex.wrappertools"), "getInstalledPackages()");
    };
    // The device lists ids with an air. prefix, and they are found with or without it. The second
    // id is listed one letter short of the one asked for and has to be found all the same.
    EXPECT_TRUE(has("com.first"));
    EXPECT_TRUE(has("com.quillfen.lanternfall"));
    // The fallback list contains empty, as the next test shows, and it must not be consulted when
    // the device has answered.
    EXPECT_FALSE(has("empty"));
    EXPECT_EQ(readings(), 1);
    app.deactivate();
    EXPECT_TRUE(has("air.com.first"));
    // The three questions before deactivate shared one reading. The first question after it has to
    // read the list again, as apps may have changed in the meantime.
    EXPECT_EQ(readings(), 2);
}

TEST(HostServices, FallBackOnTheirOwnListOfApps) {
    WrapperHarness app;
    app.scriptDevice(R"({"com.tolvex.wrappertools": {"getInstalledPackages": {"error": "denied"}}})");
    app.startGame();
    EXPECT_TRUE(app.probe.call("isPackageInstalled", {"empty"}).toBoolean());
    app.probe.call("addFakePackageId", {"fake"});
    EXPECT_TRUE(app.probe.call("isPackageInstalled", {"fake"}).toBoolean());
}

} // namespace
} // namespace qfgamewrapper
