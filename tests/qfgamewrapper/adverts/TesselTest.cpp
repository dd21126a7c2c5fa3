/*
 * Checks the mediation extension, which takes over interstitials, three kinds of rewarded video
 * and an offer wall. Status codes sent in its name make a kind ready or report an outcome, and
 * calls by the game's probe lead to show calls on the extension. The tests compare both
 * directions: the calls the extension received and the messages or callbacks that reached the
 * game. Calls are taken and cleared in steps, so each expectation covers one action.
 */
#include "qfgamewrapper/adverts/AdvertApp.h"

using namespace platform;
using namespace qfgamewrapper;
using namespace support;

using testing::Contains, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Not,
    testing::StartsWith;

namespace {

constexpr auto tessel = "com.qrv.airconnector";

/// A running game under the publisher's mediation.
struct Mediated : AdvertApp {
    // Another network, appnext, is configured and present as well, so that a test can prove it
    // stays unused.
    explicit Mediated(const std::string& script = {}, const std::string& setting = {})
        : AdvertApp({{"qrv", setting}, {"ask", "5"}, {"gta", "game_end"}, {"apn", "id"}},
                    R"("com.quillfen.appnext": {}, "com.qrv.airconnector": {)" + script + '}') {
        play();
    }

    // Clears the calls of all extensions, not just this one's, so check other networks before
    // taking.
    Texts takeCalls() {
        const Texts calls = callsTo(tessel);
        extensionCalls.clear();
        return calls;
    }

    // Makes a callback for the game's side that joins its arguments with commas, so ("standard",
    // "replace") is kept as "standard,replace".
    Value listener() {
        return bindFunction(owner(), [this](const ValueList& given) {
            heard.push_back(Value(given).toText());
            return Value();
        });
    }

    Texts heard;
};

} // namespace

// Each entry is a name and a value split by commas, and a further comma ends the value:
// "successText,a,b" yields a. The neutral filter has no effect because only the second neutral
// kind is included. The helper's missing label and button text become "Reward:" and "OK".
TEST(Tessel, SetsUpTheKindsThatTheBuildIncludes) {
    Mediated app(
        {},
        "customUI,true;includeSuccess,true;successFilter,s;successTitle,T;successText,a,b;includeHelper,true;"
        "helperText,H;neutralFilter,unused;includeSecondNeutral,true;secondNeutralFilter,n");
    EXPECT_THAT(app.takeCalls(),
                ElementsAre("initialize()", "filterSuccessAds(,s)", "setSuccessAdsAutoMode(T,a,true)",
                            "setHelperAdsAutoMode(,Reward:,H,OK,true)", "filterNeutralAds(secondNeutral,n)",
                            "rewardedAdSetupComplete()"));
}

// The interstitial is shown on the first request, and appnext receives no call. Of the four codes
// only the dismissal and the failure become messages.
TEST(Tessel, InterstitialsKnowNoSkipRuleAndNoAdapter) {
    Mediated app;
    app.takeCalls();
    app.showAd();
    app.probe.call("reportGameState", {"game_end"});
    EXPECT_THAT(app.sdkCalls("appnext"), IsEmpty());
    EXPECT_THAT(app.takeCalls(), ElementsAre("showInterstitialAd()", "enterGameScreen(game_end,true)"));
    for (const char* code :
         {"onInterstitialAdsAvailable", "onInterstitialAdDismissed", "onInterstitialAdFailed", "other"})
        app.sendStatus(tessel, code);
    EXPECT_THAT(app.takeMessages(), ElementsAre("interstitialDismissed", "interstitialFailed"));
}

// A kind is available from its ready notice until it is requested, and each request uses the
// notice up.
TEST(Tessel, EachKindIsShownWhenReadyAndItsEventsBecomeMessages) {
    const std::array<std::string, 4> kinds[] = {
        {"achievement", "Success", "showSuccessAd(success,)", "achieve"},
        {"help", "Helper", "showHelperAd(helper,)", "helper"},
        {"standard", "Neutral", "showNeutralAd(neutral,firstNeutral)", "standard"}};
    Mediated app;
    for (const auto& [type, kind, show, label] : kinds) {
        EXPECT_FALSE(app.hasVideo(type));
        app.sendStatus(tessel, "on" + kind + "RewardedAdReady", "firstNeutral");
        EXPECT_TRUE(app.hasVideo(type));
        app.probe.call("requestRewardedVideo");
        EXPECT_EQ(app.takeCalls().back(), show);
        EXPECT_FALSE(app.hasVideo(type));
        // A dismissal means different things depending on what came before. Without a grant it
        // fails the video; after a grant it is reported as a plain dismissal.
        for (const char* outcome :
             {"RewardedAdFailed", "RewardedAdDismissed", "RewardGranted", "RewardedAdDismissed"})
            app.sendStatus(tessel, "on" + kind + outcome);
        EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail", "rewardVideoFail",
                                                    "rewardVideoComplete", "rewardVideoDismissed"));
        EXPECT_THAT(app.recorded("rewardComplete"), ElementsAre("rewardComplete-tessel-" + label));
    }
}

// The helper brings its own opt-in, so it is shown at once although the game supplied a function.
// The neutral kind has none, so the game is asked first and nothing is shown until it agrees.
TEST(Tessel, TheGamesOptInComesFirstUnlessTheNetworkHasItsOwn) {
    Mediated app(
        R"("doesHelperAdProvideGUI": {"result": true}, "getNeutralAdNetworkName": {"result": "net"})");
    app.probe.call("supplyRewardUI", {app.listener()});
    app.probe.call("requestRewardedVideoFiltered", {"help", "f"});
    EXPECT_THAT(app.takeCalls().back(), "showHelperAd(helper,f)");

    const auto secondIsReady = [&] {
        return app.probe.call("isRewardedVideoAvailableFiltered", {"standard", "secondNeutral"}).toBoolean();
    };
    // Readiness is kept for each filter: a notice for secondNeutral leaves the unfiltered query
    // false.
    app.sendStatus(tessel, "onNeutralRewardedAdReady", "secondNeutral");
    EXPECT_FALSE(app.hasVideo("standard"));
    EXPECT_TRUE(secondIsReady());
    app.probe.call("requestRewardedVideoFiltered", {"standard", "secondNeutral"});
    app.probe.call("customOptInFiltered", {false, "secondNeutral"});
    EXPECT_THAT(app.heard, ElementsAre("standard,replace"));
    EXPECT_THAT(app.takeCalls(), Each(Not(StartsWith("show"))));

    // A refusal does not use up the video, so agreeing afterwards shows it without a new request.
    app.probe.call("customOptInFiltered", {true, "secondNeutral"});
    EXPECT_THAT(app.recorded("rewardStats"),
                Contains("rewardStats-customOptInFiltered-standard-net-secondNeutral"));
    EXPECT_THAT(app.takeCalls(), ElementsAre("showNeutralAd(neutral,secondNeutral)"));
    EXPECT_FALSE(secondIsReady());
}

// The grant of 1 comes before the game listens and is not delivered later. Only the 40 is heard.
TEST(Tessel, TheOfferWallsCurrencyReachesTheGame) {
    Mediated app;
    app.sendStatus(tessel, "onVirtualCurrencyGranted", "1");
    app.probe.call("listenForCurrencyEvent", {app.listener()});
    app.probe.call("showCurrencyOffer");
    app.sendStatus(tessel, "onVirtualCurrencyGranted", "40");
    EXPECT_EQ(app.takeCalls().back(), "reportAchievement(offer_wall)");
    EXPECT_THAT(app.heard, ElementsAre("40"));
}

// An absent extension and one whose initialize fails must both leave the game running. The final
// log line of the game state handler proves that it ran to its end, and only the failing extension
// logs an initialization error.
TEST(Tessel, TheGameRunsOnWithoutTheExtensionAndWithOneThatFails) {
    for (const std::string device : {"", R"("com.qrv.airconnector": {"initialize": {"error": "broken"}})"}) {
        AdvertApp app({{"qrv", ""}}, device);
        app.play();
        app.showAd();
        app.probe.call("reportGameState", {"game_end"});
        EXPECT_FALSE(app.hasVideo("help"));
        EXPECT_EQ(app.timesLogged("End of receive game state."), 1);
        EXPECT_EQ(app.timesLogged("Error initializing ad managers!!broken"), device.empty() ? 0 : 1);
    }
}
