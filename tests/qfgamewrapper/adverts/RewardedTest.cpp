/*
 * Follows a rewarded video from the availability query through the opt-in movie and the network to
 * the message and result movie. Two fake networks write each request into one shared list, and the
 * tests play the network's part by reporting success or failure to the manager. Player actions are
 * taps on buttons found by name in the movies. Server replies, packages and settings must be
 * prepared before the game begins.
 */
#include "qfgamewrapper/adverts/AdvertApp.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

using namespace platform;
using namespace qfgamewrapper;
using namespace support;

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::IsSupersetOf, testing::Not;

namespace {

/// A running game with the baked movies, and two fake networks of the built-in priority list.
struct Rewards : AdvertApp {
    // Packages each movie in two files, ending in -p and -l, since the stage may be upright or
    // wide.
    explicit Rewards(Settings settings = {}, HarnessOptions options = {})
        : AdvertApp(std::move(settings), {}, std::move(options)) {
        for (const std::string movie : {"brandOptIn", "rewardSuccess", "rewardFailure"}) {
            packageBaked(movie + "-p.qfm");
            packageBaked(movie + "-l.qfm");
        }
    }

    // The fake networks are made after the launch and before the game plays, so they are there
    // when it first asks for a video.
    void begin() {
        launch();
        adColony = make<FakeNetwork>("adcolony", asked);
        hyprMX = make<FakeNetwork>("hyprmx", asked);
        play();
    }

    // The query's result is ignored on purpose: it selects the network and type that the request
    // then uses.
    void offerVideo() {
        hasVideo();
        probe.call("requestRewardedVideo");
    }

    // Looks up each button just before its tap, because the tap before it may have changed what is
    // on stage.
    void tapAll(const Texts& buttons) {
        for (const std::string& button : buttons)
            tap(node(button));
    }

    bool shows(const std::string& name) const { return stage().findByName(name) != nullptr; }
    static IRewardAdManager& manager() { return *QFGameWrapper::rewardAdManager(); }

    // Shared by both networks, so it also shows the order in which they were asked. An entry reads
    // like "hyprmx video".
    Texts asked;
    Ref<FakeNetwork> adColony, hyprMX;
};

} // namespace

// Walks through the whole flow once for an upright and once for a wide stage. The opt-in has to
// fill the stage both times.
TEST(RewardedVideo, RunsFromOptInToRewardEitherWayUp) {
    for (const Size size : {Size{600, 1024}, Size{1024, 600}}) {
        Rewards app({}, {.stageSize = size});
        app.begin();
        app.offerVideo();
        EXPECT_EQ(app.node("sureButton").parent()->globalBounds(), Rect::of(size));
        EXPECT_THAT(app.texts(), AllOf(Contains("Good job!"), Not(Contains("Get a bonus!"))));
        app.tapAll({"noThanksButton", "waitButton"});
        EXPECT_THAT(app.texts(), Contains("Get a bonus!"));
        // Only the first tap on the claim button counts. The second one, and the attempt to
        // cancel, must neither ask the network again nor send a message while the video is under
        // way.
        app.tapAll({"btn_claimReward", "btn_claimReward", "noThanksButton2", "btn_cancel"});
        EXPECT_THAT(app.asked, ElementsAre("hyprmx video"));
        EXPECT_THAT(app.takeMessages(), IsEmpty());

        app.manager().videoSuccess();
        EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoComplete"));
        EXPECT_FALSE(app.shows("btn_claimReward"));
        EXPECT_THAT(app.texts(), Contains("Bonus Awarded!"));
        app.tapAll({"btn_closeConfirmation"});
        EXPECT_FALSE(app.shows("btn_closeConfirmation"));

        // The finished video used up the network that was found, so a request without a new query
        // fails, and no failure movie appears.
        app.probe.call("requestRewardedVideo");
        EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail"));
        EXPECT_FALSE(app.shows("btn_closeFailure"));
    }
}

// Cancelling sends a failure but shows no failure movie. Unlike a finished video, it keeps the
// chosen network, so the next request opens the opt-in without a new query and still has the text
// given with the first one.
TEST(RewardedVideo, CancellingFailsAndKeepsTheNetworkForAFreshOptIn) {
    Rewards app(Rewards::Settings{{"mbr", "achievementText,Splendid;rewardText,A hint"}});
    app.begin();
    app.probe.call("isRewardedVideoAvailable", {"help", "Stuck?"});
    app.probe.call("requestRewardedVideo");
    app.tapAll({"noThanksButton", "btn_cancel"});
    EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail"));
    EXPECT_FALSE(app.shows("btn_cancel") || app.shows("btn_closeFailure"));

    app.probe.call("requestRewardedVideo");
    EXPECT_TRUE(isShowing(app.node("sureButton")));
    app.tapAll({"sureButton"});
    EXPECT_THAT(app.texts(), IsSupersetOf({"Stuck?", "A hint"}));
    EXPECT_THAT(app.recorded("rewardStats-showOptIn"),
                IsSupersetOf({"rewardStats-showOptIn-hyprmx", "rewardStats-showOptIn-help-hyprmx"}));
}

// Entries that match no available network, or are not text, are passed over, so the first list
// leads to adcolony. A reply that is not JSON falls back on the built-in order, which starts with
// hyprmx. Valid JSON that is not a list leaves no network at all.
TEST(RewardedVideo, TheServerOrdersTheNetworks) {
    const std::pair<const char*, Texts> cases[] = {
        {R"(["inmobi", 7, "adcolony", "hyprmx"])", {"adcolony video"}},
        {"not json", {"hyprmx video"}},
        {R"({"hyprmx": 1})", {}},
    };
    for (const auto& [order, expected] : cases) {
        Rewards app;
        app.serve(std::string(app.api) + "getRewardedAdOrder", order);
        app.begin();
        EXPECT_EQ(app.hasVideo(), !expected.empty());
        app.playVideo();
        EXPECT_EQ(app.asked, expected) << order;
    }
}

// The success movie opens at 0 ms and the failure movie at 6000 ms. Closing the failure by hand
// must not turn touch on, as the success is still up. A second failure is then only 4100 ms old
// when the success's timer runs out, and that timer closes both and restores touch.
TEST(RewardedVideo, TouchStaysOffUntilTheFirstTimerHasClosedBothResults) {
    Rewards app;
    app.begin();
    bool touchable = true;
    const auto gpu = make<DynamicObject>(), root = make<DynamicObject>();
    // The property reads and writes the local flag, so the test can see what the wrapper sets on
    // the root.
    root->defineProperty(
        *root, "touchable", [&] { return Value(touchable); },
        [&](const Value& on) { touchable = on.toBoolean(); });
    gpu->defineProperty(*gpu, "currentRoot", [&] { return Value(Ref<Object>(root)); });
    QFGameWrapper::instance().usesGpuFramework = true;
    QFGameWrapper::instance().gpuFrameworkReference = gpu;

    app.manager().videoSuccess();
    app.advanceMs(6000);
    app.manager().videoFail();
    app.tapAll({"btn_closeFailure"});
    EXPECT_FALSE(touchable);
    app.manager().videoFail();
    app.advanceMs(4100);
    EXPECT_FALSE(app.shows("btn_closeFailure") || app.shows("btn_closeConfirmation"));
    EXPECT_TRUE(touchable);
}

// A function supplied by the game receives the type and text, and no overlay appears, not even
// after a failure. The supplied function belongs to the loaded game, so loading again brings the
// overlay back.
TEST(RewardedVideo, AGamesOwnOptInReplacesTheOverlaysUntilItQuits) {
    Rewards app;
    app.begin();
    Texts given;
    app.probe.call("supplyRewardUI", {bindFunction(app.owner(), [&](const ValueList& texts) {
                       given.push_back(Value(texts).toText());
                       return Value();
                   })});
    app.offerVideo();
    app.probe.call("customOptIn", {false});
    EXPECT_THAT(app.asked, IsEmpty());
    app.playVideo();
    // A repeated start must not ask the network twice.
    app.playVideo();
    app.manager().videoFail();
    EXPECT_THAT(given, ElementsAre("replace,Good job!"));
    EXPECT_THAT(app.asked, ElementsAre("hyprmx video"));
    EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail"));
    EXPECT_FALSE(app.shows("btn_closeFailure"));

    app.host().loadGame(GameWrapper::GAME_URL);
    app.play();
    app.offerVideo();
    EXPECT_TRUE(app.shows("sureButton"));
}

// The second query finds no network while the opt-in is already open. The claim must then fail and
// close the movie.
TEST(RewardedVideo, ANetworkLostWhileTheOptInIsUpFailsTheClaim) {
    Rewards app;
    app.begin();
    app.offerVideo();
    app.adColony->fills = app.hyprMX->fills = false;
    EXPECT_FALSE(app.hasVideo());
    app.tapAll({"sureButton", "btn_claimReward"});
    EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail"));
    EXPECT_FALSE(app.shows("btn_claimReward"));
}

// Right after a claim the buttons do nothing, but after 60 seconds without an answer they must
// work again. Either way out ends with one failure and does not ask the network a second time.
TEST(RewardedVideo, ASilentNetworkCannotTrapThePlayerInTheOptIn) {
    for (const Texts& wayOut : {Texts{"btn_claimReward"}, Texts{"noThanksButton2", "btn_cancel"}}) {
        Rewards app;
        app.begin();
        app.offerVideo();
        app.probe.call("customOptIn", {false}); // Nobody asked the game, so the buttons stay alive.
        app.tapAll({"sureButton", "btn_claimReward"});
        app.advanceMs(60'000);
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        app.tapAll(wayOut);
        EXPECT_THAT(app.asked, ElementsAre("hyprmx video"));
        EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail"));
        EXPECT_FALSE(app.shows("btn_claimReward"));
    }
}

TEST(RewardedVideo, ADamagedOptInMovieFailsTheRequest) {
    Rewards app;
    // Replaces only the -p movie, which is the one this stage loads. Here the player does see the
    // failure movie, in contrast to a cancelled opt-in.
    app.package("brandOptIn-p.qfm", "damaged");
    app.begin();
    app.offerVideo();
    EXPECT_THAT(app.takeMessages(), ElementsAre("rewardVideoFail"));
    EXPECT_TRUE(app.shows("btn_closeFailure"));
    EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("brandOptIn-p.qfm")));
}

TEST(RewardedVideo, TheTestNetworkPlaysItsOverlayAndFailsWithoutIt) {
    for (const bool hasOverlay : {true, false}) {
        Rewards app(Rewards::Settings{{"trv", ""}, {"ovr", hasOverlay ? "rewardedVideoTesting" : "message"}});
        app.packageBaked("message.qfm");
        app.packageBaked("rewardedVideoTesting.qfm");
        // Plays without begin(), so the fake networks do not exist and the test network is the
        // only candidate.
        app.play();
        app.advanceMs(100);
        OverlayManager::checkOverlaysWithGameLocation("message");
        app.offerVideo();
        app.tapAll({"sureButton", "btn_claimReward"});
        // Without its overlay the button is missing and the video has already failed, so there is
        // nothing to tap.
        if (const auto button = app.findText("Watch It All"))
            app.tap(*button);
        EXPECT_THAT(app.takeMessages(), ElementsAre(hasOverlay ? "rewardVideoComplete" : "rewardVideoFail"));
    }
}
