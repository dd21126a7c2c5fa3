/*
 * Drives the wrapper's advert networks against scripted native extensions and checks what passes
 * between them. A test supplies settings, which switch networks on and carry their ids, and a
 * script naming the extensions the device has and what their functions answer. It then plays the
 * part of a network by sending status codes, asks for an interstitial or a video, and compares the
 * recorded extension calls, backups, log lines and messages to the game. Recorded calls pile up
 * from start-up on, while taking messages empties their list, so each comparison of messages
 * covers just what came since the last one.
 */
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/adverts/AdvertApp.h"

using namespace platform;
using namespace qfgamewrapper;
using namespace support;

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf, testing::SizeIs,
    testing::StartsWith;

namespace {

constexpr auto hyprMX = "com.qrv.HyprMX";

// Gives one member of the device script without outer braces, so that callers can join several
// with commas. An empty script still makes the extension present, with no scripted answers:
// extension("heyzap") gives "com.quillfen.heyzap": {}.
std::string extension(const std::string& network, const std::string& script = {}) {
    return "\"com.quillfen." + network + "\": {" + script + '}';
}

// Answers one request for the advertising id with two events, the wanted id and then "again".
// Networks that wait for the id must start on the first and ignore the second, which the exact
// call lists in the tests below confirm.
std::string identifier(const std::string& id) {
    return extension("advertisingid",
                     R"("requestAdvertisingId": {"events": [{"code": "advertisingId", "level": ")" + id +
                         R"("}, {"code": "advertisingId", "level": "again"}]})");
}

/// A running game whose rewarded videos can come from any network.
struct Networked : AdvertApp {
    Networked(Settings settings, const std::string& device) : AdvertApp(std::move(settings), device) {
        // The reply has to be in place before play() starts the game.
        serve(std::string(api) + "getRewardedAdOrder",
              R"(["mediabrix", "hyprmx", "supersonic", "adcolony", "vungle", "applovin"])");
        play();
    }

    // The availability query is more than a check, as it also settles the type that the following
    // video is for. Skipping it would leave playVideo() without a video on offer.
    void watchVideo(const std::string& type = "replace") {
        EXPECT_TRUE(hasVideo(type));
        playVideo();
    }
};

// Both matchers demand exactly one message, so a doubled result fails a test just as a missing one
// does.
const auto completes = ElementsAre("rewardVideoComplete");
const auto fails = ElementsAre("rewardVideoFail");

} // namespace

// Runs each network alone through start-up, one interstitial and one failure report. Every row
// lists its extension calls in full and in order, so a repeated initialization or a call made too
// early shows up as a mismatch.
TEST(Networks, EachStartsShowsAndHandsOnInItsOwnWay) {
    const struct {
        AdvertApp::Settings settings;
        // The script holds the answers a network needs before it will show anything, such as
        // isReady being true.
        std::string network, script;
        Texts calls;
        // A row with no failure code describes a network from which no failure notice is expected,
        // and its expected number of backups is zero.
        std::string failureCode, failureLevel;
    } cases[] = {
        {{{"zap", "SECRET"}}, "heyzap", "", {"start(SECRET)", "showInterstitial()"}, "failed"},
        {{{"adm", "u"}},
         "admob",
         "",
         {"isSupported()", "init(u)", "loadInterstitial(u,true)"},
         "FAILED_TO_RECEIVE_AD"},
        {{{"hua", ""}}, "huale", "", {"showAd(2,102)"}},
        {{{"cbi", "i"}, {"cbs", "SECRET"}},
         "chartboost",
         "",
         {"init(i,SECRET)", "showInterstitial()"},
         "didFailToLoadInterstitial"},
        {{{"xpl", "appHandle,h;appSecret,SECRET"}},
         "xplode",
         "",
         {"init(h,SECRET)", "presentPromotion(intersitial)"}},
        {{{"aps", "z"}},
         "appsponsor",
         R"("isReady": {"result": true})",
         {"createInterstitial(z)", "load()", "isReady()", "presentAd()"}},
        {{{"loo", "SECRET"}},
         "loopme",
         R"("isReady": {"result": true})",
         {"createInterstitial(SECRET)", "load()", "isReady()", "show()"}},
        {{{"mco", ""}},
         "mobilecore",
         "",
         {"init(SECRET2,DEBUG,ALL_UNITS)", "showOfferWall()"},
         "any",
         "OFFERWALL_SHOW_ERROR"},
        {{{"gho", "i"}},
         "gamehouse",
         R"("presentInterstitial": {"result": "Presented"})",
         {"isSupported()", "create(i)", "beginRequestingInterstitials()",
          "presentInterstitial(interstitial)"}},
        {{{"apn", "i"}}, "appnext", "", {"init(i)", "setEmailOffer(false)", "showPopup()"}},
        {{{"lov", ""}},
         "applovin",
         "",
         {"setSdkKey(SECRET1)", "setVerboseLogging(true)", "initialize()", "preloadRewardedVideo()",
          "showInterstitial()"},
         "adLoad",
         R"({"success": false, "errorCode": 204})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.network);
        Networked app(each.settings, extension(each.network, each.script));
        // This report comes before an advert was asked for, so it must not start a backup. With
        // heyzap, "failed" leaves the count at 0 here, and the same code after showAd() raises it
        // to 1.
        app.sdkSays(each.network, each.failureCode, each.failureLevel);
        app.showAd();
        EXPECT_EQ(app.sdkCalls(each.network), each.calls);
        EXPECT_EQ(app.backups(), 0);
        app.sdkSays(each.network, each.failureCode, each.failureLevel);
        EXPECT_EQ(app.backups(), each.failureCode.empty() ? 0 : 1);
        // Keys from the settings may reach the extension but not the log.
        EXPECT_EQ(app.timesLogged("SECRET"), 0);
    }
}

// The extensions are present but have no scripted answers, so none of these networks can confirm
// an advert. They must report this by themselves during showAd(), as no status code is ever sent.
// With a single network configured, the request ends in one log line.
TEST(Networks, ThoseThatKnowTheyHaveNothingAskForABackupAtOnce) {
    const std::pair<const char*, const char*> cases[] = {{"aps", "appsponsor"},
                                                         {"loo", "loopme"},
                                                         {"gho", "gamehouse"},
                                                         {"vun", "vungle"},
                                                         {"fus", "fusebox"}};
    for (const auto& [setting, network] : cases) {
        Networked app({{setting, "x"}}, extension(network));
        app.showAd();
        EXPECT_EQ(app.timesLogged("Unable to show an ad"), 1) << network;
    }
}

// Configures nineteen networks on a device that has one extension. Without adbudiz, which is
// present, and the two that manage without theirs, sixteen set-up errors remain. The calls to
// adbudiz prove that an error in one network does not stop the others from starting.
TEST(Networks, MissingExtensionsFailOneByOneAndStartUpGoesOn) {
    AdvertApp::Settings all;
    for (const auto& key :
         split("pmp adm mbr adc hyp ssa aps apn loo hua xpl adb fus gho vun lov cbi zap mco", " "))
        all[key] = "x";
    Networked app(all, extension("adbudiz"));
    // AdColony and GameHouse get by without theirs.
    EXPECT_EQ(app.timesLogged("Error setting up "), 16);
    EXPECT_FALSE(app.hasVideo());
    app.showAd();
    EXPECT_THAT(
        app.sdkCalls("adbudiz"),
        ElementsAre("cacheAds()", "setPublisherKey(air." + ALSettings::applicationId() + ')', "showAd()"));
    // The hua setting is on, but its extension is absent, so the wrapper's own page opens and the
    // back key closes it. With the extension present, the request goes to the network instead.
    app.controller().showMoreGames();
    EXPECT_TRUE(app.controller().showingMoreGames);
    app.key(keys::back);
    EXPECT_FALSE(app.controller().showingMoreGames);
}

// Both notices after the first request say that there is no advert, yet only the first may start a
// backup. The second finds no request open and is just logged. The next request shows that the
// network is still usable afterwards.
TEST(Networks, FuseTurnsTwoReportsIntoOneBackup) {
    AdvertApp app({{"fus", "key"}, {"zap", "key"}}, extension("fusebox") + ',' + extension("heyzap"));
    app.serve(std::string(app.api) + "network", R"({"network": "fusebox"})");
    app.play();
    app.sdkSays("fusebox", "SessionStartReceived");
    app.showAd();
    // The error number outweighs the available flag: error 3 counts as no advert although
    // available is true, and error 0 further down leads to showAd().
    app.sdkSays("fusebox", "adAvailability", R"({"available": true, "error": 3})");
    app.sdkSays("fusebox", "AdAvailabilityRequestAdNotAvialable");
    EXPECT_THAT(app.debugLog, Contains("showing backup ad. provider count:0").Times(1));
    EXPECT_EQ(app.timesLogged("none is wanted"), 1);

    app.showAd();
    app.sdkSays("fusebox", "adAvailability", R"({"available": true, "error": 0})");
    EXPECT_THAT(app.sdkCalls("fusebox"),
                ElementsAre("startSession(key)", "checkAdAvailable()", "checkAdAvailable()", "showAd()"));
}

// When this network is present, it takes over both actions. The back key becomes quit() instead of
// ending the application, and the more games request leaves the controller's own flag unset.
TEST(Networks, HualeTakesTheBackKeyAndTheMoreGamesPage) {
    Networked app({{"hua", ""}}, extension("huale"));
    app.key(keys::back);
    app.controller().showMoreGames();
    EXPECT_THAT(app.sdkCalls("huale"), ElementsAre("quit()", "showMoreGames()"));
    EXPECT_FALSE(app.hasExited() || app.controller().showingMoreGames);
}

TEST(Networks, MobileCoresCornerAdvertFollowsTheGameState) {
    Networked app({{"mco", ""}}, extension("mobilecore", R"("isCornerAdShowing": {"result": true})"));
    // Drops the start-up calls, so that the exact list below holds only what the two game states
    // cause.
    app.extensionCalls.clear();
    for (const char* state : {"game_end", "main_menu"})
        app.probe.call("reportGameState", {state});
    // The end of a game shows the advert. The main menu first asks whether it is showing, and the
    // scripted true leads to the hide call.
    EXPECT_THAT(app.sdkCalls("mobilecore"),
                ElementsAre("showCornerAd()", "isCornerAdShowing()", "hideCornerAd()"));
}

// Start-up needs answers from three extensions: the advertising id, the two values joined as
// pkg::t, and the network itself. Outcomes of a video come as a direct invocation of
// onOfferCompleted, 50 ms after showFunctionKey, and not as a status code.
TEST(RewardedNetworks, HyprMXPollsOnItsTimersAndHearsOutcomesAsInvocations) {
    Networked app({{"hyp", "distributorId,d;propertyId,p"}}, identifier("limited") + R"(,
        "com.qrv.tavi": {"getTAVI": {"result": "t"}, "getPackageName": {"result": "pkg"}},
        "com.qrv.HyprMX": {"showFunctionKey": {"events": [{"afterMs": 50, "invoke": ["onOfferCompleted"]}]}})");
    EXPECT_THAT(app.callsTo(hyprMX),
                ElementsAre("overrideFunctionKey(pkg::t)", "initFunctionKey(d,p)", "prepareFunctionKey()"));
    const auto polls = [&] { return app.recorded("pollRewardReady-").size(); };

    app.sendStatus(hyprMX, "noOffersAvailable");
    app.probe.run([] { qfgameapi::QFGameAPI::requestPause(); });
    // A pause of 130 seconds must not pile up polls: the total is 1 at its end, and the 250
    // seconds after the resume add just one more.
    app.advanceMs(130'000);
    EXPECT_EQ(polls(), 1u);
    app.probe.run([] { qfgameapi::QFGameAPI::requestResume(); });
    app.advanceMs(250'000);
    EXPECT_EQ(polls(), 2u);
    // Discards the messages of the pause and resume, which would spoil the exact comparison of the
    // video's outcome.
    app.takeMessages();

    app.sendStatus(hyprMX, "offersAvailable");
    app.watchVideo();
    // The cancellation arrives before the scripted completion at 50 ms. It must not fail the
    // video, so after 100 ms the only message is the completion.
    app.sendStatus(hyprMX, "onOfferCancelled");
    app.advanceMs(100);
    EXPECT_THAT(app.takeMessages(), completes);

    // The offer expires while the opt-in is up.
    app.sendStatus(hyprMX, "offersAvailable");
    EXPECT_TRUE(app.hasVideo());
    app.advanceMs(600'000);
    app.playVideo();
    EXPECT_THAT(app.takeMessages(), fails);
}

// Only level "2" of initSuccess makes a video available; level "0" does not. Closing without a
// credit fails the video at once, and a credit that comes later still completes it. The third
// video follows such a late credit and must fail on its own, so nothing is carried over.
TEST(RewardedNetworks, SupersonicGivesEachVideoAResultEvenAfterALateCredit) {
    Networked app({{"ssa", "applicationKey,SECRET"}}, identifier("ad-id") + ',' + extension("supersonic"));
    EXPECT_THAT(app.sdkCalls("supersonic"), ElementsAre("init()", "initRewardedVideo(SECRET,ad-id)"));
    app.sdkSays("supersonic", "initSuccess", "0");
    EXPECT_FALSE(app.hasVideo());
    app.sdkSays("supersonic", "initSuccess", "2");
    const std::pair<Texts, Texts> videos[] = {
        {{"adCredited", "adClosed"}, {"rewardVideoComplete"}},
        {{"adClosed", "adCredited"}, {"rewardVideoFail", "rewardVideoComplete"}},
        {{"adClosed"}, {"rewardVideoFail"}},
    };
    for (const auto& [notices, messages] : videos) {
        app.watchVideo();
        for (const std::string& notice : notices)
            app.sdkSays("supersonic", notice);
        EXPECT_EQ(app.takeMessages(), messages);
    }
    EXPECT_EQ(app.timesLogged("SECRET"), 0);
}

// The scripted error makes showV4VC fail inside the call, and the game hears of the failure
// without any status code.
TEST(RewardedNetworks, AdColonyReadsItsStatusAndANativeFailureFailsTheVideo) {
    Networked app(
        {{"adc", "appID,a;rewardZone,z"}},
        extension("adcolony", R"("isV4VCAvailable": {"result": true}, "showV4VC": {"error": "no"})"));
    app.watchVideo();
    EXPECT_THAT(app.sdkCalls("adcolony"), IsSupersetOf({"configure(1.0,a,z)", "showV4VC(z,false)"}));
    EXPECT_THAT(app.takeMessages(), fails);
    // A status code carries its values after bars. The reward with true completes, AdStarted gives
    // no message, and a reward code without values counts as a failure, which leaves two messages
    // for three codes.
    for (const char* code : {"V4VCReward|true|5", "AdStarted|true", "V4VCReward"})
        app.sdkSays("adcolony", code);
    EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoComplete", "rewardVideoFail"));
}

// The limit itself is not enough: 27 of 30 seconds is exactly 0.9 and fails, while 28 of 30 is
// about 0.93 and completes. An interstitial watched to the end sends the game nothing.
TEST(RewardedNetworks, VungleRewardsMoreThanNineTenthsAndNoInterstitial) {
    Networked app({{"vun", "id"}}, extension("vungle", R"("isAdAvailable": {"result": true})"));
    const auto view = [&](int seconds) {
        app.sdkSays("vungle", "adViewed", R"({"length": 30, "watched": )" + std::to_string(seconds) + '}');
        return app.takeMessages();
    };
    app.watchVideo();
    EXPECT_THAT(view(27), fails);
    app.watchVideo();
    EXPECT_THAT(view(28), completes);
    app.showAd();
    EXPECT_THAT(view(30), IsEmpty());
}

// Each call of preloadRewardedVideo is scripted to report a loaded video, so availability shows
// whether the wrapper preloaded again. After ACCEPTED a second video is there; after
// DECLINED_TO_VIEW none is.
TEST(RewardedNetworks, AppLovinPreloadsAgainOnlyAfterAnAcceptedReward) {
    Networked app({{"lov", ""}}, extension("applovin", R"("preloadRewardedVideo":
        {"events": [{"code": "adLoad", "level": {"success": true, "adType": "rewarded"}}]})"));
    app.watchVideo();
    app.sdkSays("applovin", "reward", R"({"result": "ACCEPTED"})");
    // Gives the scripted adLoad event time to arrive before the next query.
    app.advanceMs(10);
    app.watchVideo();
    app.sdkSays("applovin", "reward", R"({"result": "DECLINED_TO_VIEW"})");
    app.advanceMs(10);
    EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoComplete", "rewardVideoFail"));
    EXPECT_FALSE(app.hasVideo());
}

// With mode both there is a zone for help beside the usual one, and a video for it goes straight
// to the network's show call. The settings change places on the way: achievementText becomes the
// title, and helpText becomes the achievementText argument.
TEST(RewardedNetworks, MediaBrixPlaysTheModesZoneWithoutOurOptIn) {
    Networked app({{"mbr", "appID,a;mode,both;achievementText,Won;rewardText,Gold;helpText,Hint"}},
                  extension("mediabrix"));
    app.sdkSays("mediabrix", "onStarted");
    const auto rescueLoad = std::ranges::find_if(app.extensionCalls, [](const ExtensionCall& call) {
        return call.function == "load" && call.arguments[0].textView() == "Android_Rescue";
    });
    // Stops the test here if no such load was made, because the lines below dereference the
    // iterator.
    ASSERT_NE(rescueLoad, app.extensionCalls.end());
    EXPECT_EQ(rescueLoad->arguments[1]["title"].toText(), "Won");
    EXPECT_EQ(rescueLoad->arguments[1]["achievementText"].toText(), "Hint");

    for (const bool confirmed : {true, false}) {
        app.sdkSays("mediabrix", "onAdReady", "Android_Rescue");
        // Only the help zone was reported ready, so the other types must stay unavailable.
        EXPECT_FALSE(app.hasVideo() || app.hasVideo("standard"));
        EXPECT_TRUE(app.hasVideo("help"));
        app.probe.call("requestRewardedVideo");
        EXPECT_EQ(app.sdkCalls("mediabrix").back(), "show(Android_Rescue)");
        if (confirmed)
            app.sdkSays("mediabrix", "onAdRewardConfirmation", "Android_Rescue");
        // Closing settles the result: with a confirmation before it the video completes, without
        // one it fails.
        app.sdkSays("mediabrix", "onAdClosed", "Android_Rescue");
        EXPECT_THAT(app.takeMessages(), confirmed ? completes : fails);
    }
    // Three loads fit the one at start-up and one after each of the two closed videos.
    EXPECT_THAT(app.recorded("loadingViewsRescueVideo-"), SizeIs(3));
}

// The zone is reported empty just before the app goes to the background. No load may appear
// between onPause and onResume although 130 seconds pass, and the retry comes once the app is
// active again. Quitting must end the list with onDestroy.
TEST(RewardedNetworks, MediaBrixRetriesOnlyInTheForegroundAndIsToldOfTheEnd) {
    Networked app({{"mbr", "id"}}, extension("mediabrix"));
    app.sdkSays("mediabrix", "onAdUnavailable", "Android_Rewards");
    app.deactivate();
    app.advanceMs(130'000);
    app.activate();
    app.advanceMs(250'000);
    app.controller().quitApp();
    EXPECT_THAT(app.sdkCalls("mediabrix"),
                ElementsAre("initialize(https://manifest.example/,id)", "onPause()", "onResume()",
                            StartsWith("load(Android_Rewards"), "onDestroy()"));
}
