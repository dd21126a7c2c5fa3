/*
 * Drives the wrapper's tracking, newsletter, push, sharing, reminder and game services against a
 * scripted device. A test passes build settings to ServicesApp, scripts the extensions it needs
 * before start(), then acts as the game through app.probe or as the player through taps and status
 * events. What the wrapper did is read back from the recorded extension calls, the opened URLs and
 * the debug log. An extension that a test does not script counts as absent, which some tests rely
 * on.
 */
#include "qfgamewrapper/startup/PlayerServices.h"
#include "ServicesApp.h"
#include "platform/storage/Storage.h"
#include "qfgameapi/QFGameAPI.h"
#include "qfgamewrapper/EasyPushNotificationManager.h"
#include "qfgamewrapper/LocalNotifications.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/RateBox.h"
#include "qfgamewrapper/RetentionManager.h"
#include "qfgamewrapper/SharingManager.h"
#include "qfgamewrapper/gameservices/AmazonGameCircleService.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/gameservices/GooglePlayGameService.h"
#include "qfgamewrapper/gameservices/LootsieService.h"
#include "qfgamewrapper/gameservices/SessionMService.h"
#include "qfgamewrapper/tracking/TrackingManager.h"

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace support;
using namespace testing;
using platform::Ref;
using platform::Value;
using qfgameapi::QFGameAPI;

// Wraps `calls` in a JSON object whose one key is the extension's id. The default "{}" makes the
// extension present without scripting an answer for any function. Both strings go in unescaped, so
// `calls` must itself be valid JSON.
void script(Harness& app, const std::string& id, const std::string& calls = "{}") {
    app.scriptDevice("{\"" + id + "\": " + calls + "}");
}

TEST(Tracking, EventsReachBothServicesAndAFailingOneHarmsNothing) {
    ServicesApp app({{"ana", "UA-1"}, {"flr", "secret"}});
    // Each sendView fails with "busy", yet the list at the end still expects all five, so an error
    // must not switch the service off.
    script(app, TrackingManager::googleAnalyticsId, R"({"sendView": {"error": "busy"}})");
    script(app, TrackingManager::flurryId);
    app.start();
    TrackingManager::trackCustomEventWithParams("bought", ValueMap{{"what", "hint"}});
    // The event goes to both services, and the last call is the sendView. The one before it, at
    // [-2], must carry the event's name together with its parameters.
    EXPECT_EQ(app.extensionCalls.end()[-2].arguments, (ValueList{"bought", ValueMap{{"what", "hint"}}}));
    app.deactivate();
    app.controller().resumeGame();
    app.controller().quitApp();
    // The wildcard stands for the "bought" event, whose arguments were compared above.
    EXPECT_THAT(app.callsTo(TrackingManager::flurryId),
                ElementsAre("startSession(secret)", _, "logEvent(GameDeactivate)", "logEvent(GameReactivate)",
                            "logEvent(GameQuit)", "endSession()"));
    EXPECT_THAT(app.callsTo(TrackingManager::googleAnalyticsId),
                ElementsAre("sendView(UA-1,GameLaunch)", "sendView(UA-1,bought)",
                            "sendView(UA-1,GameDeactivate)", "sendView(UA-1,GameReactivate)",
                            "sendView(UA-1,GameQuit)"));
    // The key has to reach startSession, as the list above shows, but must stay out of the log.
    EXPECT_THAT(app.debugLog, Not(Contains(HasSubstr("secret"))));
}

TEST(Services, StartUpSurvivesExtensionsThatAreMissingOrRefuse) {
    // The settings turn on far more services than the device offers. Only three extensions are
    // scripted below, and each of those answers its first call with an error, so both kinds of
    // failure occur in one start-up.
    ServicesApp app({{"ana", "a"},
                     {"flr", "f"},
                     {"rat", "3"},
                     {"loc", "true"},
                     {"qui", "true"},
                     {"lts", ""},
                     {"sem", "s"},
                     {"goo", ""},
                     {"agc", ""}});
    script(app, TrackingManager::flurryId, R"({"startSession": {"error": "no"}})");
    script(app, SessionMService::extensionId, R"({"startSession": {"error": "no"}})");
    script(app, audioExtensionId, R"({"create": {"error": "deaf"}})");
    app.start();
    app.report("level_end");
    app.report("main_menu");
    // Google Play is turned on by "goo" but its extension is absent, so the call must end in a log
    // line instead of an error that reaches the game.
    app.probe.call("submitScore", {"board", 1});
    // The order of these lines does not matter and others may stand among them. The text "deaf"
    // from the scripted error must appear in the audio line.
    EXPECT_THAT(app.debugLog,
                IsSupersetOf({"Problem setting up flurry.", "Error testing local notification",
                              "Error creating SessionMService", "Error creating AmazonGameCircleService",
                              "Error creating the audio extension:deaf",
                              "Submit Score, but GooglePlay service is not supported",
                              "Push is not supported or is turned off..."}));
    // Both parts have to be false: without its extension the rate box stays off although "rat" is
    // set.
    EXPECT_FALSE(QFGameWrapper::instance().useRateBox || app.shows("storeButton"));
    EXPECT_TRUE(app.shows("lootsieOverlay"));
    EXPECT_EQ(app.probe.call("getGameServicesName"), Value("Game Service Manager"));
    EXPECT_EQ(app.probe.call("hasAchievement", {"any"}), Value(false));
}

TEST(Newsletter, TheButtonStandsOnTheMainMenuAndOpensTheMail) {
    // The setting's `list` entry takes the place of the newsletterListAddress that ServicesApp
    // supplies, as the opened mail shows.
    ServicesApp app({{"eml", "yLocation,120;list,own@example.com"}, {"stg", "noScaleForced"}},
                    ServicesApp::landscape);
    app.start();
    // Twice the 1024 by 600 stage in both directions, so the yLocation of 120 must land at 120 * 2
    // = 240.
    app.resizeWindow({2048, 1200});
    app.report("main_menu");
    EXPECT_EQ(app.node("emailButton").bounds(), (Rect{0, 240, 128, 128}));
    app.tap(app.node("emailButton"));
    // The body has to end with the privacyPolicyURL from ServicesApp, on a line of its own.
    EXPECT_THAT(app.openedUrls,
                ElementsAre(AllOf(StartsWith("mailto:own@example.com?subject=" +
                                             percentEncode("Newsletter Sign Up From - game") + "&body="),
                                  EndsWith(percentEncode("\nhttps://privacy.example/")))));
    // The button belongs to the main menu, so the next game state takes it away again.
    app.report("playing");
    EXPECT_FALSE(app.shows("emailButton"));
}

TEST(Newsletter, TheOfferWaitsForItsMovieAndHoldsTheGamesTouchesOff) {
    ServicesApp app({{"eml", "name,Tiles"}, {"spl", "false"}});
    app.launch();
    // launch() puts the wrapper on the stage but lets no time pass, so the movie cannot have
    // loaded and the offer must be refused.
    EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
    app.start();

    // Collects each value that the wrapper writes to the root's `touchable`, in order. The getter
    // returns an empty value, so the wrapper cannot learn the earlier state from it.
    ValueList touchable;
    const auto root = make<DynamicObject>();
    const auto framework = make<DynamicObject>();
    root->defineProperty(
        app.owner(), "touchable", [] { return Value(); },
        [&](const Value& flag) { touchable.push_back(flag); });
    framework->defineProperty(app.owner(), "currentRoot", [&] { return Value(Ref<Object>(root)); });
    // The flag and the reference together stand in for a game drawn by a GPU framework, whose
    // touches the wrapper has to switch off through currentRoot.
    QFGameWrapper::instance().usesGpuFramework = true;
    QFGameWrapper::instance().gpuFrameworkReference = framework;

    for (const char* button : {"btn_noThanks", "btn_signUp"}) {
        // The second request comes while the offer is already up. It also returns true, but must
        // not write `touchable` again.
        EXPECT_TRUE(RetentionManager::showEmailSignUpAd() && RetentionManager::showEmailSignUpAd());
        // The topmost target near the corner must not belong to the game, so the offer covers the
        // game beyond its own buttons.
        EXPECT_FALSE(app.probe.root()->asContainer()->contains(*app.targetAt({5, 5})));
        app.tap(app.node(button));
        EXPECT_FALSE(app.shows(button));
    }
    // One false and one true for each of the two rounds: the offer turns touches off when it opens
    // and back on when either button closes it.
    EXPECT_THAT(touchable, ElementsAre(false, true, false, true));
    // A single URL after two rounds means that btn_noThanks opens nothing. The subject takes its
    // name from the "name,Tiles" setting.
    EXPECT_THAT(app.openedUrls, ElementsAre(StartsWith("mailto:list@example.com?subject=" +
                                                       percentEncode("Newsletter Sign Up From : Tiles"))));
    EXPECT_THAT(app.debugLog, IsSupersetOf({"TrackingManager: EmailCancelledFromAd",
                                            "TrackingManager: EmailOpenedFromAd"}));
}

TEST(Push, OnlyANotificationThatThePlayerComesFromOpensItsLink) {
    constexpr auto id = EasyPushNotificationManager::extensionId;
    ServicesApp app(ServicesApp::Settings{});
    // The wrapper asks for availability first, so the script has to answer true before
    // initGameThrive can be expected.
    script(app, id, R"({"areNotificationsAvailable": {"result": true}})");
    app.start();
    EXPECT_THAT(app.callsTo(id), Contains("initGameThrive(app-id,123,true)"));
    app.sendStatus(id, "tokenRegistered", "secret");
    for (const std::string code : {"foregroundNotification", "resumedFromNotification", "alertDismissed"}) {
        // The raw string ends after the slash, and the code is appended to the link. A
        // resumedFromNotification event thus links to a path ending in "resumedFromNotification",
        // so the URL tells which event opened it.
        app.sendStatus(id, code, R"({"customPayload": {"link": "https://a.example/)" + code + "\"}}");
        // A payload that is not JSON must neither open a link nor raise an error.
        app.sendStatus(id, code, "not a record");
    }
    // Two links from three codes: a notification that arrives while the game is in the foreground
    // must not pull the player out of it.
    EXPECT_THAT(app.openedUrls,
                ElementsAre("https://a.example/resumedFromNotification", "https://a.example/alertDismissed"));
    // The registration is logged, but without the token itself.
    EXPECT_THAT(app.debugLog, AllOf(Contains("token was registered: "), Not(Contains(HasSubstr("secret")))));
}

TEST(Sharing, APictureGoesOutAsAJpegWithTheStoreLink) {
    ServicesApp app(ServicesApp::Settings{});
    script(app, SharingManager::extensionId);
    app.start();
    app.probe.call("shareImage",
                   {Value(Ref<Object>(make<Picture>(300, 200, opaque(white)))), "Look", "I won."});
    // A string in place of the picture is ignored: the list below has one shareImage call, not
    // two.
    app.probe.call("shareImage", {"no picture", "Look", "I won."});
    app.probe.call("shareText", {"Hello", "there"});

    const std::string path = Storage::current().documentsDirectory() + "/image_for_share.jpg";
    // FF D8 is the marker that opens a JPEG file, so this checks the real format and not only the
    // file's ending.
    EXPECT_THAT(readFile(path), StartsWith("\xFF\xD8"));
    EXPECT_EQ(Picture::decode(readFile(path), path)->size(), (Size{300, 200}));
    // The store link is added to the message of a picture only; shareText passes its two texts on
    // unchanged. In the link, %3D is the encoded "=" between utm_source and shareImage.
    EXPECT_THAT(
        app.callsTo(SharingManager::extensionId),
        ElementsAre(
            "shareImage(" + path +
                ",Look,I won. Play for free - https://play.example/store/apps/details?id=air.com.example.test"
                "&referrer=utm_source%3DshareImage)",
            "shareText(Hello,there)"));
    EXPECT_THAT(app.debugLog, IsSupersetOf({"TrackingManager: shareImage",
                                            "SharingManager: file save complete.  Getting ready to share.",
                                            "Share Complete."}));
}

TEST(Reminders, TheRatePromptCountsAndNotificationsAreScheduled) {
    ServicesApp app({{"rat", "7"}, {"loc", "true"}});
    script(app, RateBox::extensionId);
    script(app, LocalNotifications::extensionId);
    app.start();
    // The command has to run inside the game's code domain, which probe.run enters.
    app.probe.run([] { QFGameAPI::customCommand("incrementRateBox"); });
    app.probe.call("scheduleLocalNotification", {60, "Hi", "Play"});
    // Title, message and data come as one JSON record, and the log line below has to contain all
    // three.
    app.sendStatus(LocalNotifications::extensionId, "notificationReceived",
                   R"({"title": "T", "message": "M", "data": {"a": 1}})");
    // The "rat" setting of 7 arrives as the second of the last four numbers.
    EXPECT_THAT(app.callsTo(RateBox::extensionId),
                ElementsAre(EndsWith("Don't ask again,0,7,0,1)"), "incrementEventCount()"));
    // The wrapper schedules a reminder of its own at start-up, so it stands before the one that
    // the game asks for. Both carry the id 100.
    EXPECT_THAT(
        app.callsTo(LocalNotifications::extensionId),
        ElementsAre("create()", StartsWith("schedule(100,30,Come back!,"), "schedule(100,60,Hi,Play)"));
    EXPECT_THAT(app.debugLog, Contains(R"(notificationReceived: T/ M /{"a":1})"));
}

// Makes seven calls: score, scoreboard and achievement for each of two names, then the achievement
// list. "board" is the name that the Google Play settings map and "unmapped" is one they leave
// out. The fraction in 12.7 shows whether a service passes it on.
void useEveryScoreService(ServicesApp& app) {
    for (const char* name : {"board", "unmapped"}) {
        app.probe.call("submitScore", {name, 12.7});
        app.probe.call("displayScoreboard", {name});
        app.probe.call("grantAchievement", {name});
    }
    app.probe.call("showAchievements");
}

TEST(GooglePlay, SendsMappedNamesUntilASignInFails) {
    constexpr auto id = GooglePlayGameService::extensionId;
    // Only "board" is mapped to an id that the list below expects; calls for "unmapped" must not
    // reach the extension.
    ServicesApp app({{"goo", "other,0;board,G1"}, {"spl", "false"}});
    script(
        app, id,
        R"({"isSignedIn": {"result": true}, "submitScore": {"events": [{"code": "submitScoreFailed", "afterMs": 5}]}})");
    app.start();
    // Takes the calls made since the last question and drops the isSignedIn() queries, so the
    // lists don't depend on how often the wrapper asks.
    const auto sent = [&] {
        auto calls = app.takeCalls(id);
        std::erase(calls, "isSignedIn()");
        return calls;
    };
    useEveryScoreService(app);
    // The scripted failure comes 5 ms after submitScore. The clock has to pass that point before
    // the game can be told.
    app.advanceMs(50);
    EXPECT_THAT(sent(), ElementsAre("create()", "signIn()", "submitScore(G1,12.7)", "showLeaderboard(G1)",
                                    "unlockAchievement(G1)", "showAchievements()"));
    EXPECT_THAT(app.takeMessages(), Contains("qfScoreSubmitFailed"));

    // The script still answers isSignedIn with true, so the silence that follows comes from this
    // event alone.
    app.sendStatus(id, "signInFailed");
    useEveryScoreService(app);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST(GooglePlay, AsksASignedOutPlayerToSignIn) {
    ServicesApp app({{"goo", "board,G1"}, {"spl", "false"}});
    script(app, GooglePlayGameService::extensionId, R"({"isSignedIn": {"result": false}})");
    app.start();
    useEveryScoreService(app);
    // Five requests for seven calls, so some calls must ask nothing. Scores and leaderboards must
    // not reach the extension while the player is signed out.
    EXPECT_THAT(app.callsTo(GooglePlayGameService::extensionId),
                AllOf(Contains("signIn()").Times(5),
                      Each(Not(AnyOf(StartsWith("submitScore"), StartsWith("showLeaderboard"))))));
}

TEST(GameCircle, TakesTheGamesOwnIdsAndOnTheDesktopOnlyTheCommand) {
    // Both contexts are tried because the same game calls must have different results in them.
    for (const std::string context : {"amazon", "desktop"}) {
        ServicesApp app({{"agc", "myLEADERBOARDS+achievements"}, {"ctx", context}});
        script(app, AmazonGameCircleService::extensionId);
        app.start();
        // Taking the calls here keeps create() out of the comparison at the end of the loop.
        EXPECT_THAT(app.takeCalls(AmazonGameCircleService::extensionId),
                    ElementsAre("create(Achievements,Leaderboards)"));
        app.probe.call("submitScore", {"board", 12.7});
        app.probe.call("grantAchievement", {"first win"});
        app.probe.run([] { QFGameAPI::getInstance().showLeaderboard("board"); });
        // The score loses its fraction, 12.7 becoming 12 and not 13, and the achievement's name
        // loses its space.
        std::vector<std::string> expected{"submitScore(board,12)", "updateAchievement(firstwin,100)",
                                          "showLeaderboards()"};
        // On the desktop the two calls made through the probe's apiCall must leave no trace; only
        // showLeaderboard gets through.
        if (context == "desktop")
            expected = {expected.back()};
        EXPECT_EQ(app.callsTo(AmazonGameCircleService::extensionId), expected);
    }
}

TEST(Lootsie, AwardsLevelsAndTimeExceptWhileTheGameIsPaused) {
    constexpr auto id = bridges::LootsieExtension::extensionId;
    // The timer setting asks for an award every 3000 ms, and the waits below are chosen around
    // that period.
    ServicesApp app({{"lts", "id,secret;timer,3000ms"}, {"spl", "false"}});
    script(app, id);
    app.start();
    // One report leads to two awards, "level_end" and "levelComplete".
    app.report("level_end");
    app.advanceMs(3000);
    EXPECT_THAT(app.takeCalls(id),
                ElementsAre("initFunctionKey(secret)", "showAchievementFunctionKey(level_end,)",
                            "showAchievementFunctionKey(levelComplete,)",
                            "showAchievementFunctionKey(timer,)"));
    EXPECT_THAT(app.debugLog, Not(Contains(HasSubstr("secret"))));

    // The 7000 ms of pause would hold two full periods, and the 3100 ms after it hold one. Just
    // one timer award is expected for the whole stretch, so paused time must not count, while a
    // deactivated app goes on earning.
    app.probe.run(QFGameAPI::requestPause);
    app.advanceMs(7000);
    app.probe.run(QFGameAPI::requestResume);
    app.deactivate();
    app.advanceMs(3100);
    app.report("main_menu");
    // The button is found by the count written on it. After the tap a "0" must be on show.
    app.tap(*app.findText("1"));
    EXPECT_THAT(app.takeCalls(id),
                ElementsAre("showAchievementFunctionKey(timer,)", "showWebViewFunctionKey()"));
    EXPECT_THAT(app.texts(), Contains("0"));
}

TEST(SessionM, PresentsRewardsAndHoldsAdsBackUntilThePlayerIgnoresThem) {
    constexpr auto id = SessionMService::extensionId;
    ServicesApp app({{"sem", "app"}, {"spl", "false"}});
    script(
        app, id,
        R"j({"shouldDisplayBadge": {"result": true}, "getUser": {"result": {"unclaimedAchievementCount": 4}},
                        "getUnclaimedAchievement": {"result": {"action": "won"}}})j");
    app.start();
    // Tells whether granting this achievement opens the reward exactly once. Earlier calls are
    // taken away first, so only the new ones are counted.
    const auto presents = [&](const char* achievement) {
        app.takeCalls(id);
        app.probe.call("grantAchievement", {achievement});
        return std::ranges::count(app.callsTo(id), "openActivity(ACHIEVEMENT)") == 1;
    };
    // The unclaimed achievement's action is "won", so any other name must open nothing.
    EXPECT_FALSE(presents("levelCompleted"));
    // Three dismissals in a row silence the rewards and let ads through again. In the first round
    // the player then engages, which starts the count afresh and gives the second round its three.
    // The second round ends without that.
    for (const bool claims : {true, false}) {
        for (int closes = 0; closes < 3; ++closes) {
            // The grant has to come first, because ads are held back by the reward that it opens.
            EXPECT_TRUE(presents("won") && app.host().gameServicesAPI->disableAds());
            app.sendStatus(id, "userAction", "ACHIEVEMENT_DISMISSED");
        }
        EXPECT_FALSE(presents("won") || app.host().gameServicesAPI->disableAds());
        if (claims)
            app.sendStatus(id, "userAction", "ACHIEVEMENT_ENGAGED");
    }
    app.report("main_menu");
    // The 4 is the unclaimedAchievementCount from the script. Tapping it still opens the portal
    // after the dismissals, and ads are held back once more.
    app.tap(*app.findText("4"));
    EXPECT_EQ(app.callsTo(id).back(), "openActivity(PORTAL)");
    EXPECT_TRUE(app.host().gameServicesAPI->disableAds());
}

TEST(Services, BothRewardButtonsCanBeTappedInOneBuild) {
    ServicesApp app({{"lts", ""}, {"sem", "app"}, {"spl", "false"}});
    script(app, bridges::LootsieExtension::extensionId);
    script(app, SessionMService::extensionId);
    app.start();
    app.report("main_menu");
    // The two buttons stand at the same height, 84 apart. PORTAL may be opened once over both
    // taps, so neither tap may reach the two services together.
    app.tap({128, 58});
    app.tap({44, 58});
    EXPECT_THAT(app.callsTo(bridges::LootsieExtension::extensionId), Contains("showWebViewFunctionKey()"));
    EXPECT_THAT(app.callsTo(SessionMService::extensionId), Contains("openActivity(PORTAL)").Times(1));
}

TEST(SessionM, WithNothingToClaimTheMainMenuGetsAForcedAd) {
    ServicesApp app({{"sem", "app"}, {"spl", "false"}});
    script(app, SessionMService::extensionId);
    app.start();
    std::vector<std::string> locations;
    // Connected after start-up, so only requests caused by the reports below are collected.
    // "playing" must add none.
    app.host().gameServicesAPI->forcedAdRequested.connect(
        app.owner(), [&](const std::string& at) { locations.push_back(at); });
    app.report("main_menu");
    app.report("playing");
    EXPECT_THAT(locations, ElementsAre("main_menu"));
    EXPECT_FALSE(app.shows("storeButton"));
}

} // namespace
} // namespace qfgamewrapper
