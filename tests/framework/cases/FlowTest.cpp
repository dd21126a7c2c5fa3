/*
 * Runs whole modules inside a host that plays the wrapper, from loading to quitting. A test
 * packages a menu document, loads it, sends actions or notifications and then compares the notes
 * left by "note" actions, the calls that reached the wrapper, the pixels and the sounds. Startup
 * covers the path from the preloader to the root menu, Play the levels and the save, Bridge the
 * calls to the outside, and Sounds the music, the loop and the single sound. Time is simulated, so
 * loading, fades and pauses only progress when the harness advances.
 */
#include "ModuleTest.h"

#include "framework/ExternalAPIManager.h"
#include "framework/SoundManager.h"
#include "platform/base/Error.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

namespace framework {
namespace {

using Startup = ModuleTest;

// The bar follows loadingPercent, and entering root writes one note with the values known at that
// moment. The preloader's exitAction would add a note "exit", which the tests using this text
// expect not to hear.
constexpr const char* loadingAndRoot = R"(
    <menu id="preloader">
      <item type="bar" name="bar" medium="bitmap" id="images/menu/loadingBar.png" varName="loadingPercent" maxValue="1"/>
      <exitAction action="note,exit"/>
    </menu>
    <menu id="root">
      <item type="static" medium="bitmap" id="own.png"/><item type="static" medium="bitmap" id="shared.png" y="50"/>
      <enterAction action="note,{platform} {playerName} {cheatsOn} {showQuitButtons} {showBrackwood} {totalScenes}"/>
    </menu>)";

// A delay of 0 sends the handshake while loading is still going on, and 3000 ms sends it
// afterwards. Until then the bar stays and gameReady is false.
TEST_F(Startup, ReachesRootWhicheverHalfOfTheHandshakeComesFirst) {
    package(gameVar("cheatsOn", "true") + loadingAndRoot);
    host.configVariables["showBrackwood"] = "yes";
    for (const double delayMs : {0, 3000}) {
        host.load("game.qfm");
        harness.advanceMs(delayMs);
        EXPECT_TRUE(host.isShowing("bar"));
        EXPECT_EQ(host.text("gameReady"), "false");
        host.shakeHands();
        ASSERT_TRUE(host.awaitGame(500));

        // The document's cheatsOn is not taken over, while the wrapper's showBrackwood is.
        // totalScenes is still NaN when root is entered and is 4 by the time the game has started.
        EXPECT_THAT(takeNotes(), ElementsAre("desktop Guest false true yes NaN"));
        EXPECT_FALSE(host.has("bar"));
        EXPECT_EQ(host.number("totalScenes"), 4);
        EXPECT_EQ(harness.pixel({5, 5}), red);
        EXPECT_EQ(harness.pixel({5, 55}), green);
    }
    // The music starts once for each of the two loads.
    EXPECT_EQ(harness.timesPlayed("music"), 2);
}

// The variable's value decides in the variableBased mode: musicOn begins as true and casualMode as
// false. A module loaded from a file has no host, and that must not match the word "null" in the
// list of domains.
TEST_F(Startup, SkipModesStartWithoutTheWrapperAndOnlyOnce) {
    const std::pair<const char*, bool> cases[] = {{R"(autoSkip="true")", true},
                                                  {R"(autoSkip="variableBased" varName="musicOn")", true},
                                                  {R"(autoSkip="variableBased" varName="casualMode")", false},
                                                  {R"(autoSkip="domainBased" skipOnDomains="null,")", false},
                                                  {"", false}};
    for (const auto& [attributes, starts] : cases) {
        package(loadingAndRoot, fmt::format("<skipPreloader {}/>", attributes));
        host.load("game.qfm");
        EXPECT_EQ(host.awaitGame(500), starts) << attributes;
        EXPECT_EQ(host.text("gameReady"), "true") << attributes;
        // Continuing twice and a late handshake ask for the start again, but root may be entered
        // only once, hence a single note.
        host.doAction("continue;continue");
        host.shakeHands();
        harness.advanceMs(500);
        EXPECT_EQ(takeNotes().size(), 1u) << attributes;
    }
}

TEST_F(Startup, AModuleFromASiteFollowsItsHostRules) {
    package(R"(<domainActions><domainAction domain="x.example,games.example" action="note,ours"/>
                 <domainAction domain="other.example" action="note,theirs"/></domainActions>
               <menu id="root"><item type="static" name="on" visibleOnHost="a,games.example"/>
                 <item type="static" name="off" visibleOnHost="games.example" hideOnHost="games.example"/></menu>)");
    // The packaged module is read back and served unchanged, so only the place it comes from
    // differs.
    harness.serve("https://www.games.example/", readFile(harness.appFolder() + "/game.qfm"));
    host.start("https://www.games.example/game.qfm");
    EXPECT_THAT(notes, ElementsAre("ours"));
    EXPECT_TRUE(host.isShowing("on"));
    EXPECT_FALSE(host.isShowing("off"));
}

// The asset list and the scene data are missing and the audio package is damaged. Each costs one
// problem, in the order of loading, and the game still starts with its remaining packages and the
// scene data of its own.
TEST_F(Startup, GoesOnWithoutFilesThatCannotBeHad) {
    harness.package("wyrm/audioEmbed.qfm", "not an archive");
    start(gameVar("useExternalSceneData", "true") + loadingAndRoot,
          R"(<useExternalAssets value="true" xmlPath="assets.xml"/>)");
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("assets.xml"), HasSubstr("audioEmbed.qfm"),
                                                    HasSubstr("sceneData.xml")));
    EXPECT_EQ(harness.pixel({5, 55}), green);
    EXPECT_EQ(host.number("totalScenes"), 4);
}

TEST_F(Startup, PrefersUpdatedAndBuiltInFilesAndRunsNoneOfTheirCode) {
    harness.package("new.qfm", packageOf({{"shared.png", pngFile(9, 9, opaque(blue))},
                                          {"0.qfm", packageOf({{"builtIn.png", pngFile(1, 1)}})}},
                                         R"(main="Preloader" code="nowhere")"));
    // The external scene data lists one level and replaces the module's own four.
    harness.package("sceneData.xml", R"(<x><levelOrder><level id="0" name="0"/></levelOrder></x>)");
    host.updatedFiles["wyrm/menuEmbed.qfm"] = harness.appFolder() + "/new.qfm";
    start(gameVar("useExternalSceneData", "true") + loadingAndRoot);
    EXPECT_EQ(harness.pixel({5, 55}), blue);
    EXPECT_EQ(host.number("totalScenes"), 1);

    host.doAction("showSceneNum,0,root");
    ASSERT_TRUE(host.awaitMenu("root"));
    EXPECT_TRUE(host.inside(
        [] { return AssetLibrary::getBitmap("builtIn.png") && !AssetLibrary::getBitmap("scene0.png"); }));
}

// The sources in the list are relative to imageListLocation, so both pictures come from the art
// folder, even though that variable stands after the first image. They load one after the other at
// a second each.
TEST_F(Startup, TheLoadingBarWaitsForTheExternalAssets) {
    harness.serve("https://cdn.example/list.xml", R"(<any><image name="own.png" source="a.png"/>
        <gameVar varName="imageListLocation" varValue="https://cdn.example/art/main.xml"/>
        <gameVar varName="singleFile" varValue="true"/><image name="b" source="b.png"/></any>)");
    harness.serve(
        "https://cdn.example/art/",
        [](auto&) { return Response{.status = 200, .body = pngFile(9, 9, opaque(blue))}; }, 1000);
    package(loadingAndRoot, R"(<useExternalAssets value="true" xmlPath="https://cdn.example/list.xml"/>)");
    host.load("game.qfm");
    host.shakeHands();
    // Neither the handshake nor this action may start the game while downloads are pending.
    host.doAction("continue");
    EXPECT_FALSE(host.awaitGame(1700)) << "the second of two downloads is half in";
    EXPECT_EQ(harness.pixel({145, 5}), white);
    EXPECT_EQ(harness.pixel({155, 5}), black);

    ASSERT_TRUE(host.awaitGame(500));
    // The downloaded picture takes the name own.png before the module's own one, which would be
    // red.
    EXPECT_EQ(harness.pixel({5, 5}), blue);
    EXPECT_EQ(harness.pixel({5, 55}), black) << "singleFile skips the packages";
}

// An early handshake is remembered while loading goes on, but only for 1,000,000 ms, nearly 17
// minutes. A list arriving after 5 seconds lets the game start by itself. One arriving 5 seconds
// past the limit still completes the loading, but then the player has to continue.
TEST_F(Startup, AnEarlyWrapperWaitsForTheLoadingButNotForEver) {
    constexpr double waitLimitMs = 1'000'000;
    for (const double listMs : {5000.0, waitLimitMs + 5000}) {
        harness.serve(
            "https://cdn.example/", [](auto&) { return Response{.status = 200, .body = "<empty/>"}; },
            listMs);
        package(loadingAndRoot,
                R"(<useExternalAssets value="true" xmlPath="https://cdn.example/list.xml"/>)");
        host.load("game.qfm");
        host.shakeHands();
        // Stops 100 ms before the list arrives. The 200 ms of waiting below then reach past it.
        harness.advanceMs(listMs - 100);
        EXPECT_TRUE(host.isShowing("bar")) << listMs;
        EXPECT_EQ(host.awaitGame(200), listMs < waitLimitMs) << listMs;
    }
    EXPECT_EQ(host.text("loadingPercent"), "1");
    host.doAction("continue");
    EXPECT_TRUE(host.awaitGame(500));
}

// The file exists, so the refusal comes from its address and not from a missing picture.
TEST_F(Startup, AListFromAServerCannotNameFilesOfTheDevice) {
    harness.package("private.png", pngFile(1, 1));
    harness.serve("https://cdn.example/",
                  fmt::format(R"(<a><image name="p" source="{}/private.png"/></a>)", harness.appFolder()));
    start(loadingAndRoot, R"(<useExternalAssets value="true" xmlPath="https://cdn.example/list.xml"/>)");
    EXPECT_FALSE(host.inside([] { return AssetLibrary::getBitmap("p"); }));
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("private.png")));
}

// Both menus are moved 112 pixels to the right. At 10 the small overlay covers the game, and at
// 30, outside its 20 pixels, the game shows. The colour 255 is decimal and means pure blue.
TEST_F(Startup, TheOverlayMenuStaysAboveTheGameAndAWideGameIsShifted) {
    start(
        R"(<menu id="root"><item type="static" medium="rectFilled" color="0xFF0000" width="50" height="50"/></menu>
             <menu id="top"><item type="static" medium="rectFilled" color="255" width="20" height="20"/></menu>)",
        R"(<overlayMenu enabled="true" startingMenu="top"/><gameSize nativeWidth="800"/>)");
    EXPECT_EQ(harness.pixel({112 + 10, 10}), blue);
    EXPECT_EQ(harness.pixel({112 + 30, 10}), red);
}

// Entering root makes "level" the current mode, so later scene actions know which menu to show.
// The level and won menus leave notes that the tests compare.
struct Play : ModuleTest {
    Play() {
        start(R"(<menu id="root"><enterAction action="setVar,currentMode,level"/></menu>
                 <menu id="level"><item type="gameElement" id="board" run="note,level {currentLevel}"/></menu>
                 <menu id="won"><enterAction action="note,won {savedLevel}"/></menu>)");
    }

    void saveAtLevelTwo() {
        host.doAction("newGame;setScene,2;setVar,hintsLeft,1");
        ASSERT_TRUE(host.awaitMenu("level"));
        // The notification that the app is pausing is what writes the save here.
        host.notifyGame("qfwGamePausing");
        // Notes from reaching the level are dropped, so a test sees only its own.
        notes.clear();
    }
};

// The second request for scene 0 joins the load already running: one file request and one note.
// The menu waits until the package is in, which is why no note exists at first.
TEST_F(Play, AScenesPackageLoadsOnceAndBeforeItsMenu) {
    host.calls.clear();
    host.doAction("newGame;setScene,0;setScene,0");
    EXPECT_EQ(host.text("loadingNextLevel"), "true");
    EXPECT_THAT(notes, IsEmpty());
    ASSERT_TRUE(host.awaitMenu("level"));
    EXPECT_TRUE(host.inside([] { return AssetLibrary::getBitmap("scene0.png"); }));

    // The later order wins. The package for scene 1 has been asked for, but its level is never
    // entered.
    host.doAction("setScene,1;setScene,2");
    harness.advanceMs(100);
    EXPECT_THAT(notes, ElementsAre("level 0", "level 2"));
    EXPECT_THAT(host.calls, ElementsAre("getFilePath(wyrm/0.qfm)", "getFilePath(wyrm/1.qfm)"));
}

// Continuing without a save is an error for the caller, whereas a scene that cannot be loaded is
// recorded as a problem and leads back to root. A path leading out of the game's folder is
// refused.
TEST_F(Play, AFailedSceneLeavesTheMenuAndCanBeAskedForAgain) {
    EXPECT_THROW(host.doAction("continueGame"), Error);
    for (const char* action : {"setScene,3", "showScene,../game,level"}) {
        host.doAction(action);
        EXPECT_TRUE(host.awaitMenu("root"));
    }
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("lost.qfm"), HasSubstr("../game.qfm")));

    // Once the file is there the same action succeeds, so a failure may not be remembered.
    harness.package("wyrm/lost.qfm", packageOf({}));
    host.doAction("setScene,3");
    EXPECT_TRUE(host.awaitMenu("level"));
}

// Pausing before a level is reached must not replace the saved level or hints. casualMode, toggled
// in the menu of the second session, is kept, while the challengeMode set during loading is not.
// The page number counts from 1, so level 2 is shown as 3.
TEST_F(Play, LeavingTheAppBeforeALevelKeepsTheSavedPlace) {
    saveAtLevelTwo();
    host.load("game.qfm");
    host.doAction("setVar,challengeMode,true");
    host.notifyGame("qfwGamePausing");

    host.start("game.qfm");
    host.doAction("toggleCasualMode");
    host.notifyGame("qfwGamePausing");

    host.start("game.qfm");
    host.doAction("continueGame;note,{displayPageNumber} {hintsLeft} {casualMode} {challengeMode}");
    ASSERT_TRUE(host.awaitMenu("level"));
    EXPECT_THAT(notes, ElementsAre("3 1 true false", "level 2"));
}

// The document's variables are applied as well, so loading the save has to have the last word: 2
// and not 9.
TEST_F(Play, TheSaveWinsOverTheDocumentsVariables) {
    saveAtLevelTwo();
    start(gameVar("savedLevel", "9") + R"(<menu id="root"/>)");
    EXPECT_EQ(host.number("savedLevel"), 2);
}

// The first pause comes before any game and runs only the game's own action. In a game, pausing
// also runs onPauseAction, when gamePaused is already true. The app coming back doesn't resume the
// game, so it still reads true until the button is used.
TEST_F(Play, PausingAndEndingRunTheirActionsInOrder) {
    for (const char* action : {"gameLevelPauseGame", "gameLevelResumeGame", "gameLevelEndGame"})
        watch(action);
    host.set("onPauseAction", "note,paused {gamePaused}");
    host.set("onResumeAction", "note,resumed {gamePaused}");
    host.set("onEndGameAction", "note,ending {gameInProgress}");
    host.doAction("pauseGame;newGame");
    host.notifyGame("qfwGamePausing");
    host.notifyGame("qfwGameResumed");
    // When a game ends, onEndGameAction runs first, with gameInProgress already false, then the
    // won menu is entered, and the game's own end action comes last. savedLevel is still NaN in
    // the won menu and 0 afterwards.
    host.doAction("note,{gamePaused};resumeGameButton;endGame;note,{savedLevel}");
    EXPECT_THAT(notes, ElementsAre("gameLevelPauseGame", "gameLevelPauseGame", "paused true", "true",
                                   "gameLevelResumeGame", "resumed false", "ending false", "won NaN",
                                   "gameLevelEndGame", "0"));
}

// Full screen can also be left from the display's side, and the variable has to follow that too.
TEST_F(Play, FullScreenFollowsTheActionAndTheDisplay) {
    host.doAction("toggleFullScreen");
    EXPECT_TRUE(harness.stage().isFullScreen());
    harness.stage().setFullScreen(false);
    EXPECT_EQ(host.text("fullScreenMode"), "false");
}

using Bridge = ModuleTest;

// Shows how arguments are converted on the way out. Statistics and leaderboard scores lose their
// fraction (7.9 becomes 7), a word counts as 0, and autoSubmitScore passes 12.7 whole. A missing
// number arrives as NaN, and an unknown command does nothing.
TEST_F(Bridge, CommandsReachTheWrapper) {
    start();
    host.doAction("setVar,score,12.7");
    const std::pair<const char*, const char*> cases[] = {
        {"reportGameState,playing", "qfLog(report game state:playing) reportGameState(playing)"},
        {"reportGameState,idle", "qfLog(report game state:idle)"},
        {"naturalWin", "grantAchievement(naturalWin)"},
        {"awardAchievement,first", "grantAchievement(first)"},
        {"trackStat,7.9", "gamedataLogStat(7,,,)"},
        {"trackStat,word", "gamedataLogStat(0,,,)"},
        {"autoSubmitScore", "submitScore(na,12.7,)"},
        {"submitLeaderboardScore,top", "submitScore(top,12,) displayScoreboard(top)"},
        {"show3rdPartyAd", "showAdvertisement(undefined,)"},
        {"showAd,10,20", "qfShowAd(10,20)"},
        {"showAd,10", "qfShowAd(10,NaN)"},
        {"showCopperwickPromo,winOffer", "customCommand(showCopperwickPromo) gamedataLogStat(21,,,)"},
        {"executeCopperwickPromo,winOffer", "customCommand(executeCopperwickPromo)"},
        {"moreGames", "qfRequestShowMoreGames()"},
        {"unknown,1,2,3", ""},
    };
    for (const auto& [command, expected] : cases) {
        host.commands.clear();
        host.calls.clear();
        host.doAction(std::string("ExternalAPICall,") + command);
        // Commands are printed before calls whatever order they came in, so the order between the
        // two lists is not checked. trim() removes the space left when one of them is empty.
        EXPECT_EQ(trim(join(host.commands, " ") + ' ' + join(host.calls, " ")), expected);
    }
    EXPECT_THROW(host.doAction("externalInterfaceCall,alert"), Error);
}

// The settings add up from row to row. With the default rate, levels 2 and 5 get an advert, which
// is each third level counted from 1. A rate of 1 gives one at each level, and 0 switches them off
// without dividing by zero.
TEST_F(Bridge, LevelAdvertsComeAtTheRate) {
    start();
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"setVar,showLevelAds,true", "25"},
                                                         {"setVar,showAdRate,1", "012345"},
                                                         {"setVar,showAdRate,0", ""}};
    for (const auto& [setting, expected] : cases) {
        host.doAction(setting);
        std::string levels;
        for (int level = 0; level < 6; ++level) {
            host.calls.clear();
            host.doAction(fmt::format("setVar,currentLevel,{};externalAPICall,checkLevelAds", level));
            levels += host.calls.empty() ? "" : std::to_string(level);
        }
        EXPECT_EQ(levels, expected) << setting;
    }
}

// Saving twice sends one request, and both fields then show the thanks. The name field was never
// edited, so its default text is sent.
TEST_F(Bridge, TheEmailFormSubscribesOnce) {
    show(R"(<item type="textInput" name="email" medium="text" text="" selectable="true" editVar="userEmail"
                  width="300" height="40"/>
            <item type="textInput" medium="text" editVar="userName" y="50" width="300" height="40"/>)");
    host.tap("email");
    harness.type("a@b.example");
    // The text is centred in the 40 pixels of the field and then raised by one.
    EXPECT_EQ(fieldOf("email").y(), (40 - fieldOf("email").textHeight()) / 2 - 1);
    harness.advanceFrames();
    for (int round = 0; round < 2; ++round) {
        host.doAction("externalAPICall,saveEmail");
        // The frames between the rounds let the first save take effect before the second is tried.
        harness.advanceFrames(2);
    }
    EXPECT_THAT(harness.texts(), ElementsAre("Thank You!", "Thank You!"));
    ASSERT_EQ(harness.requests.size(), 1u);
    EXPECT_THAT(
        harness.requests[0].url,
        HasSubstr("game_id=com.quillfen.wyrm&email=a%40b.example&name=default%20text&context=desktop"));
}

// Without the trackers in the settings, recordStat does nothing. With them, the requests come in a
// fixed order: the two trackers' first reports, the menus as they are entered, then the recorded
// events.
TEST_F(Bridge, StatisticsCountMenusAndLinksOnlyWhenEnabled) {
    start();
    host.doAction("recordStat,unheard");
    harness.advanceFrames();
    EXPECT_THAT(harness.requests, IsEmpty());

    start(R"(<menu id="root"/>)", R"(<swfTracking enabled="true" gameid="" gameNumber="4" id="i" apiKey="k"/>
                                     <mochibot enabled="true" id="m"/>)");
    // Variables in a link are replaced before it is opened and counted. The file address is not
    // opened. It is counted as a blocked link, under the name "null" because it has no title, and
    // recorded as a problem.
    host.doAction("recordStat,won;openURL,https://a.example/{gameName},title;openURL,file:///etc/passwd");
    harness.advanceFrames();
    std::vector<std::string> sent;
    for (const Request& request : harness.requests)
        sent.push_back(replaceFirst(percentDecode(*request.body), "&game=4&id=i&key=k", ""));
    EXPECT_THAT(sent,
                ElementsAre(HasSubstr("game.qfm"), "id=m", "name=preloader&group=menuScreens",
                            "name=root&group=menuScreens", "name=won&group=default",
                            "name=title&group=https://a.example/wyrm", "name=null&group=Blocked Links"));
    EXPECT_THAT(harness.openedUrls, ElementsAre("https://a.example/wyrm"));
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("passwd")));
}

// The adapter's answer goes through substitution as well, so the placeholder it adds becomes the
// game's name. Texts are looked at again each frame, which is why an adapter added later and the
// switch both take effect on a menu already shown.
TEST_F(Bridge, AnAdapterTranslatesMenuTexts) {
    struct Translator : ExternalAPIBase {
        std::optional<std::string> translateText(const std::string& text) override {
            return text + " {gameName}";
        }
    };
    show(R"(<item type="indicator" medium="text" text="Play" width="300" height="40"/>)");
    // The manager belongs to the module, so it has to be reached from inside it.
    host.inside([] { ExternalAPIManager::REFERENCE()->addAPI(make<Translator>()); });
    harness.advanceFrames();
    EXPECT_THAT(harness.texts(), ElementsAre("Play wyrm"));
    host.set("skipTranslations", "true");
    harness.advanceFrames();
    EXPECT_THAT(harness.texts(), ElementsAre("Play"));
}

// The button unloads the module in the middle of its own action string, with another action still
// to come. The pulse animation, the repeating timer and the music would each keep something
// running if they were not stopped.
TEST_F(Bridge, AQuitButtonUnloadsTheModuleAndLeavesNothingRunning) {
    harness.advanceFrames();
    // Measured before the menu is shown, as the number of tasks to return to.
    const std::size_t idle = harness.taskCount();
    show(R"(<item type="button" name="quit" medium="rect" width="50" height="50" animation="pulse"
                  action="externalAPICall,quitGame;showMenu,root" action2="note,late"/>
            <timer time="10" repeat="true"/>)");
    host.tap("quit");
    harness.advanceMs(100);
    EXPECT_FALSE(host.isLoaded());
    EXPECT_FALSE(harness.sounds.at(0).playing);
    EXPECT_EQ(harness.taskCount(), idle);
}

struct Sounds : ModuleTest {
    // The volume is written without its leading zero, and the tests expect it to be read as 0.4.
    Sounds() { start(gameVar("musicVolume", ".4") + R"(<menu id="root"/>)"); }

    template <class Work>
    void withPlayer(Work work) {
        // The player is looked up inside the module, because REFERENCE() gives the one belonging
        // to it.
        host.inside([&] { work(*SoundManager::REFERENCE()); });
    }

    long playing() const { return std::ranges::count_if(harness.sounds, &PlayedSound::playing); }
    // The list keeps sounds that have ended, and there is at least the music from the start, so it
    // is not empty.
    const PlayedSound& last() const { return harness.sounds.back(); }
};

// After a resume the music starts again from silence and rises over one second, so half a second
// gives 0.2. A fade left over from before the pause would disturb that value or add a second
// sound.
TEST_F(Sounds, MusicRestartsWithOneFadeAndObeysItsSwitch) {
    harness.advanceMs(500);
    host.notifyGame("qfwGamePausing");
    EXPECT_EQ(playing(), 0);
    host.notifyGame("qfwGameResumed");
    EXPECT_EQ(last().gain, 0);
    harness.advanceMs(500);
    EXPECT_NEAR(last().gain, 0.2, 0.02);
    harness.advanceMs(5000);
    EXPECT_NEAR(last().gain, 0.4, 1e-6);
    EXPECT_EQ(playing(), 1);

    // While the music is switched off the request is only remembered, so a.mp3 starts when it is
    // switched on again. An unknown name stops the music that was playing.
    host.doAction("toggleMusic;playMusic,a.mp3;resumeMusic");
    EXPECT_EQ(playing(), 0);
    host.doAction("toggleMusic");
    EXPECT_THAT(last().name, HasSubstr("a.mp3"));
    host.doAction("playMusic,missing");
    EXPECT_EQ(playing(), 0);
}

// The fade is interrupted after 100 ms, far below its goal. Pausing or killing the game's tweens
// must not leave the music stuck there.
TEST_F(Sounds, MusicReachesItsVolumeWhateverAGameDoesToItsTweens) {
    for (const auto interrupt : {pauseAllTweens, killAllTweens}) {
        host.doAction("resumeMusic");
        harness.advanceMs(100);
        host.inside(interrupt);
        harness.advanceMs(1000);
        EXPECT_NEAR(last().gain, 0.4, 1e-6);
    }
}

// The two lengths cover a loop paused in the middle of its fade and one that has played far
// longer. Resuming all tweens must not bring a paused loop back, and resuming the loop itself
// returns to the gain it had.
TEST_F(Sounds, APausedLoopIsSilentUntilItIsResumed) {
    for (const double playedMs : {7500, 20'000}) {
        withPlayer([](SoundManager& player) { player.playLoop("a.mp3"); });
        harness.advanceMs(playedMs);
        const double gain = last().gain;
        withPlayer([](SoundManager& player) { player.pauseLoop(); });
        host.inside(resumeAllTweens);
        harness.advanceMs(100);
        EXPECT_EQ(last().gain, 0) << playedMs;
        withPlayer([](SoundManager& player) { player.resumeLoop(); });
        EXPECT_NEAR(last().gain, gain, 0.01) << playedMs;
    }
}

// The loop gains 0.4 in 7500 ms and, after the pause, 0.2 more in 3750 ms. The rate is the same,
// so the 20 seconds of pause do not count towards the fade.
TEST_F(Sounds, TheLoopFadesInPausesAndReplacesAnEarlierOne) {
    // The music is stopped first, so that the loop is the only sound counted.
    host.doAction("stopMusic");
    withPlayer([](SoundManager& player) { player.playLoop("a.mp3"); });
    harness.advanceMs(7500);
    EXPECT_NEAR(last().gain, 0.4, 0.01);
    withPlayer([](SoundManager& player) { player.pauseLoop(); });
    harness.advanceMs(20'000);
    EXPECT_EQ(last().gain, 0);
    withPlayer([](SoundManager& player) { player.resumeLoop(); });
    harness.advanceMs(3750);
    EXPECT_NEAR(last().gain, 0.6, 0.01);

    // Without a fade the new loop has its full gain of 0.2 straight away, and the earlier loop has
    // stopped.
    withPlayer([](SoundManager& player) { player.playLoop("b.mp3", SoundManager::FadeIn::No); });
    harness.advanceMs(1000);
    EXPECT_NEAR(last().gain, 0.2, 1e-6);
    EXPECT_EQ(playing(), 1);
    // Switching sounds off stops the running loop and also keeps both kinds of new sound from
    // starting.
    host.doAction("toggleSounds;playSound,a.mp3;playSoundSingleChannel,a.mp3");
    EXPECT_EQ(playing(), 0);
}

// The sound goes on at 1500 ms, however long the pause was. After another 600 ms it has ended, so
// the second resume must not play it a third time.
TEST_F(Sounds, TheSingleSoundResumesWhereItWasPausedUnlessItHasEnded) {
    host.doAction("playSoundSingleChannel,a.mp3");
    harness.advanceMs(1500);
    host.doAction("pauseGame");
    harness.advanceMs(3000);
    host.doAction("resumeGameButton");
    EXPECT_NEAR(last().startMs, 1500, 1);
    harness.advanceMs(600);
    host.doAction("pauseGame;resumeGameButton");
    EXPECT_EQ(harness.timesPlayed("a.mp3"), 2);
}

// The game's pause and the explicit one overlap. The second pause may not lose the position of 500
// ms, and the second resume may not start another copy.
TEST_F(Sounds, TheSingleSoundPlaysOnceWhenBothTheFlowAndTheGameResumeIt) {
    host.doAction("stopMusic;playSoundSingleChannel,a.mp3");
    harness.advanceMs(500);
    host.doAction("pauseGame;pauseSingleSound;resumeGameButton;resumeSingleSound");
    EXPECT_EQ(playing(), 1);
    EXPECT_NEAR(last().startMs, 500, 1);
}

// Without mobileApp the music plays on in the background. With it the sound stops, a new sound is
// not heard, and the stage drops to one frame per second.
TEST_F(Sounds, OnlyAMobileAppFallsSilentAndSlowInTheBackground) {
    harness.deactivate();
    EXPECT_EQ(playing(), 1);
    harness.activate();

    host.set("mobileApp", true);
    harness.deactivate();
    host.doAction("playSound,a.mp3");
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(harness.stage().frameRate(), 1);
    harness.activate();
    // Only the music returns. The sound asked for in the background is not made up for later.
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(harness.stage().frameRate(), 60);
}

} // namespace
} // namespace framework
