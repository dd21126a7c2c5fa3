// The roads that run through both halves of the app: what a real game does reaches the wrapper's services,
// and what they answer comes back to the game.

#include "app/support/Visitor.h"
#include "framework/GameState.h"
#include "platform/base/Strings.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

constexpr auto tessel = "com.qrv.airconnector";
constexpr auto admob = "com.quillfen.admob";
constexpr auto heyzap = "com.quillfen.heyzap";
/// The games' key that ends a level, while cheats are on.
constexpr int skipKey = 'N';
/// Long enough for a level's opening animations.
constexpr double settlingMs = 3000;
/// Longer than any game's pause between the end of a level and the offer to go on.
constexpr double continueWaitMs = 2500;

/// The collection in a store whose adverts reach the networks that the settings name, or the publisher's
/// mediation.
struct Roads : Visitor {
    explicit Roads(Settings settings = {{"adm", "unit"}})
        : Visitor({.app = "collection", .settings = inStore(std::move(settings))}, [](Visitor& visitor) {
              visitor.scriptDevice(
                  R"({"com.quillfen.admob": {}, "com.quillfen.heyzap": {}, "com.qrv.airconnector": {}})");
          }) {}

    static Settings inStore(Settings settings) {
        settings.insert({"ctx", "amazon"});
        return settings;
    }

    /// Into the first level of a game, with its cheats on.
    void play(const std::string& game = "mahjong") {
        enter(game);
        startLevel(game);
        inGame([] { framework::GameState::vars().cheatsOn = "true"; });
        takeMessages();
        extensionCalls.clear();
    }

    /// Ends the level by the game's own key, and goes on into the next one as a player would.
    void finishLevel() {
        const std::string next = std::to_string(std::stoi(variable("currentLevel")) + 1);
        const auto advanced = [&] {
            return variable("currentLevel") == next && variable("loadingNextLevel") == "false";
        };
        key(skipKey);
        // The hidden-object game waits for a tap on its scene.
        if (!runUntil(advanced, continueWaitMs)) {
            tap(Rect::of(stage().size()).center());
            ASSERT_TRUE(runUntil(advanced));
        }
        advanceMs(settlingMs);
        if (button("Search")) {
            pressButton("Search");
            advanceMs(settlingMs);
        }
    }

    bool anySoundPlaying() const { return std::ranges::any_of(sounds, &PlayedSound::playing); }

    long timesLogged(std::string_view part) const {
        return std::ranges::count_if(debugLog, [&](const std::string& line) { return contains(line, part); });
    }
};

TEST(Roads, EveryThirdLevelOfEachGameAsksTheNetworkForAnInterstitial) {
    for (const char* game : gameNames) {
        SCOPED_TRACE(game);
        Roads app;
        app.play(game);
        std::vector<long> requests;
        for (int level = 0; level < 6; ++level) {
            app.finishLevel();
            requests.push_back(std::ranges::count(app.callsTo(admob), "loadInterstitial(unit,true)"));
        }
        EXPECT_THAT(requests, ElementsAre(0, 0, 1, 1, 1, 2));
        EXPECT_EQ(app.timesLogged("show advertisement:"), 2);
    }
}

// Until the weights arrive every pick names AdMob, which is absent here, so the first network stands in.
TEST(Roads, ANetworkThatCannotFillGivesTheLevelsAdvertFiveMoreTriesAndTheGamePlaysOn) {
    Roads app(Roads::Settings{{"zap", "key"}});
    app.play();
    app.inGame([] { framework::GameState::set("showAdRate", "1"); });
    app.finishLevel();
    for (int failure = 0; failure < 8; ++failure)
        app.sendStatus(heyzap, "failed");
    EXPECT_EQ(std::ranges::count(app.callsTo(heyzap), "showInterstitial()"), 6);
    EXPECT_EQ(app.timesLogged("Unable to show an ad"), 1);
    app.scorePoint("mahjong");
}

TEST(Roads, UnderThePublishersMediationTheLevelsAdvertComesBackAsAMessage) {
    Roads app(Roads::Settings{{"qrv", ""}});
    app.play();
    app.inGame([] { framework::GameState::set("showAdRate", "1"); });
    app.finishLevel();
    EXPECT_THAT(app.callsTo(tessel), Contains("showInterstitialAd()"));
    EXPECT_THAT(app.callsTo(admob), IsEmpty());
    app.takeMessages();
    for (const char* outcome : {"onInterstitialAdDismissed", "onInterstitialAdFailed"})
        app.sendStatus(tessel, outcome);
    EXPECT_THAT(app.takeMessages(), ElementsAre("interstitialDismissed", "interstitialFailed"));
    app.scorePoint("mahjong");
}

TEST(Roads, TheTitleOfAGameTellsEveryListenerThatItIsTheMainMenu) {
    Roads app(Roads::Settings{{"gta", "main_menu"}, {"var", "showQuitButtons,true|showAdOnMainMenu,true"}});
    app.debugLog.clear();
    app.enter("hiddenObject");
    app.expectLoggedInOrder({"Log From API:report game state:main_menu", "Game state is:main_menu",
                             "show advertisement:main_menu_auto_ad", "ShowAd Request. Ad Number:1",
                             "RetentionManager: received game state",
                             "IntersitialAdManager::receiveGameState : main_menu",
                             "ShowAd Request. Ad Number:2", "Check overlay with location of:main_menu",
                             "Checking Quicklaunch Manager", "Passing the game state to GameServices",
                             "End of receive game state."});
}

TEST(Roads, LeavingPausesTheGameComingBackResumesOnlyItsMusicAndQuittingReturnsToTheLauncher) {
    Roads app;
    app.play();
    app.deactivate();
    app.advanceFrames(2);
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGamePausing"));
    EXPECT_EQ(app.variable("gamePaused"), "true");
    EXPECT_FALSE(app.anySoundPlaying());

    app.activate();
    app.advanceMs(200);
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    app.advanceMs(100);
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGameResumed"));
    EXPECT_EQ(app.variable("gamePaused"), "true");
    EXPECT_TRUE(app.anySoundPlaying());

    app.returnToTitle();
    app.leave();
    EXPECT_THAT(app.takeMessages(), Contains("qfwGameQuitting"));
    EXPECT_FALSE(app.isInGame());
}

TEST(Roads, ASingleGameBuildShowsItsGameAfterTheSplashAndEndsWithIt) {
    WrapperHarness app({.app = "mahjong"});
    app.startUp();
    app.advanceMs(2900);
    EXPECT_EQ(app.findText("Play"), nullptr);
    ASSERT_TRUE(app.runUntil([&] { return app.findText("Play") != nullptr; }));
    EXPECT_THAT(app.takeMessages(), Contains("qfSetPlatform"));
    app.tap(app.node("close"));
    ASSERT_TRUE(app.runUntil([&] { return app.hasExited(); }));
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGameQuitting"));
}

} // namespace
