/*
 * Checks which advert network is asked for an interstitial, and when none is. The fixture serves a
 * weights reply, launches the wrapper and registers fake networks that write each request into a
 * shared list. Asking starts the game, requests adverts and hands back that list, so every call
 * sees its own requests alone. A fake that does not fill asks the manager for a backup from inside
 * its own call, which makes the backup chains run to their end at once. Random picks are repeated
 * often enough that a chance failure is negligible.
 */
#include "bridges/net/DeviceSharedObject.h"
#include "platform/extensions/Extensions.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/adverts/AdvertApp.h"

using namespace platform;
using namespace qfgamewrapper;
using namespace support;

using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::Field,
    testing::IsEmpty, testing::IsSupersetOf, testing::SizeIs;

namespace {

/// A running game, with fake networks that registered before the server's `weights` arrived.
struct Mediation : AdvertApp {
    // The reply and the pictures must be in place before `launch`. Without `weights` nothing is
    // served at that address, so the request for them fails.
    Mediation(const Texts& names, const std::string& weights = {}, Settings settings = {},
              const std::string& device = {})
        : AdvertApp(std::move(settings), device) {
        if (!weights.empty())
            serve(std::string(api) + "network", weights);
        packageBaked("wrapper/storeButton.png");
        packageBaked("wrapper/lockScreenSettings.png");
        launch();
        for (const std::string& name : names)
            networks.push_back(make<FakeNetwork>(name, asked));
    }

    // The list is emptied as it is returned, so a second call does not report the first one's
    // requests again. Each call also starts the game anew.
    Texts request(int times = 1) {
        play();
        while (times-- > 0)
            showAd();
        return std::exchange(asked, {});
    }

    Texts asked;
    std::vector<Ref<FakeNetwork>> networks;
};

} // namespace

TEST(Interstitials, TheWeightsRequestEncodesItsValues) {
    // The device's answer holds characters with a meaning in addresses. Unencoded, its "&" would
    // begin a second "c" parameter and its "#" would cut the address short.
    Mediation app({}, {}, {}, R"("com.qrv.tavi": {"getTAVI": {"result": "a&c=b #"}})");
    EXPECT_THAT(app.requests,
                Contains(Field(&Request::url, std::string(app.api) + "network?c=amazon&o=portrait&p=" +
                                                  ALSettings::applicationId() + "&d=a%26c%3Db%20%23")));
    EXPECT_THAT(app.request(), IsEmpty());
    EXPECT_GT(app.timesLogged("No Ad Providers Available"), 0);
}

TEST(Interstitials, WeightsAreCappedRoundedUpAndKeptForActiveNetworksOnly) {
    // The huge weight of "b" is capped at 100, and 99.5 for "default" is rounded up to 100, which
    // gives the count of 200. Negative, absent or textual weights, the unregistered "gone" and
    // entries that are no objects add nothing. The "default" share is drawn from the second list,
    // where weight 2 puts "c" in twice.
    Mediation app({"a", "b", "c"}, R"({"network": "none",
        "packageNetworkWeights": [{"network": "b", "weight": 1e300}, {"network": "default", "weight": 99.5},
            {"network": "a", "weight": -3}, {"network": "a"}, {"network": "a", "weight": "x"},
            {"network": "gone", "weight": 9}, null, 7],
        "defaultNetworkWeights": [{"network": "c", "weight": 2}]})");
    // "b" and "c" each have half of the picks, so the chance that 60 requests miss one of them is
    // about 2 in 2^60.
    const Texts asked = app.request(60);
    EXPECT_THAT(app.debugLog, IsSupersetOf({"Private Weights Count:200", "Default Network Selection:c,c"}));
    EXPECT_THAT(asked, AllOf(Each(AnyOf("b@here", "c@here")), Contains("b@here"), Contains("c@here")));
    EXPECT_THAT(app.recorded("AdCalled-"), SizeIs(60));
}

TEST(Interstitials, RepliesOfAnyShapeLeaveAFallback) {
    // A reply that is missing or no JSON object leads to "admob", even though it registered
    // second. An object without a usable choice leads to the network that registered first. A name
    // under "network" is followed when the weights are unusable, and the default weights serve
    // when the package has none.
    const std::pair<const char*, const char*> cases[] = {
        {"", "admob@here"},
        {"<html>", "admob@here"},
        {"[1]", "admob@here"},
        {"{}", "first@here"},
        {R"({"network": {}, "defaultNetworkWeights": []})", "first@here"},
        {R"({"network": "last", "packageNetworkWeights": 5})", "last@here"},
        {R"({"packageNetworkWeights": [], "defaultNetworkWeights": [{"network": "last", "weight": 1}]})",
         "last@here"},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_THAT(Mediation({"first", "admob", "last"}, reply).request(), ElementsAre(expected)) << reply;
}

TEST(Interstitials, AllPicksAmongEveryNetwork) {
    // With even picks, 40 requests miss one of three networks with a chance below one in a
    // million.
    EXPECT_THAT(Mediation({"a", "b", "c"}, R"({"network": "all"})").request(40),
                IsSupersetOf({"a@here", "b@here", "c@here"}));
}

TEST(Interstitials, TheFirstRequestsAreSkippedAndTheEighthCountedOffersTheNewsletter) {
    EXPECT_THAT(Mediation({"a"}, {}, {{"qui", "true"}}).request(3), SizeIs(2));

    // The first two requests are skipped, so the eighth counted one is request 10, and the sign-up
    // button must appear exactly then.
    AdvertApp app({{"ask", "2"}, {"eml", ""}, {"apn", "id"}}, R"("com.quillfen.appnext": {})");
    app.packageBaked("newsletterSignUp-p.qfm");
    app.packageBaked("wrapper/emailButton.png");
    app.play();
    for (int request = 1; request <= 11; ++request) {
        app.showAd();
        EXPECT_EQ(bool(app.stage().findByName("btn_signUp")), request >= 10);
    }
    // Of 11 requests 2 are skipped and 9 counted. One of those is given up for the newsletter,
    // which leaves 8 events.
    EXPECT_THAT(app.recorded("AdCalled-"), SizeIs(8));
}

TEST(Interstitials, ForceLiftsTheGameServicesRuleButNotTheServerSwitch) {
    Mediation app({"a"}, {}, {{"sem", "id"}, {"dso", "x,y"}},
                  R"("com.quillfen.sessionm": {"shouldDisplayBadge": {"result": true}})");
    // A plain request shows nothing under these settings, while reporting the main menu does ask,
    // with the state as the location.
    EXPECT_THAT(app.request(), IsEmpty());
    app.probe.call("reportGameState", {"main_menu"});
    EXPECT_THAT(std::exchange(app.asked, {}), ElementsAre("a@main_menu"));

    // The switch is stored on the device under a key with the application's id, and its value is
    // the text "true". With it set, the same report asks no network.
    bridges::DeviceSharedObject::instance()->data().set("air." + ALSettings::applicationId() + "_disableAds",
                                                        "true");
    app.probe.call("reportGameState", {"main_menu"});
    EXPECT_THAT(app.asked, IsEmpty());
}

TEST(Interstitials, TheRequestThatBringsTheRatePromptShowsNone) {
    struct Prompt : Extension {
        int events = 0;
        Value call(ExtensionContext&, const std::string& function, const ValueList&) override {
            // The comparison adds 1 for the counted function and 0 for others. From the second
            // event on, every call is answered with true.
            events += function == "incrementEventCount";
            return events >= 2;
        }
    };
    Mediation app({"a"}, {}, {{"rat", "2"}});
    Extensions::current().install("com.quillfen.ratebox", std::make_shared<Prompt>());
    // The second request brings the prompt and so no advert. The third shows one again, although
    // the extension still answers true, so the prompt holds back a single request.
    for (const std::size_t shown : {1u, 0u, 1u})
        EXPECT_THAT(app.request(), SizeIs(shown));
}

TEST(Interstitials, ListedStatesAskByThemselvesEvenOnTheDesktop) {
    Mediation app({"a"}, {}, {{"ctx", "desktop"}, {"gta", "game_end, playing"}});
    EXPECT_THAT(app.request(), IsEmpty());
    // Both states are listed, but "playing" asks for nothing. "game_end" asks by itself, and its
    // location gets the ending "_autoAd".
    for (const char* state : {"playing", "game_end"})
        app.probe.call("reportGameState", {state});
    EXPECT_THAT(app.asked, ElementsAre("a@game_end_autoAd"));
}

TEST(Backups, GoToAnotherWeightedNetworkWithoutAnotherAnalyticsEvent) {
    Mediation app(
        {"a", "b"},
        R"({"defaultNetworkWeights": [{"network": "a", "weight": 4}, {"network": "b", "weight": 1}]})");
    app.networks[0]->fills = false;
    // When "a" is picked it declines and "b" steps in; when "b" is picked it is asked alone. "a"
    // has 4 of 5 shares, so ten rounds without a backup have a chance of 0.2^10, about one in ten
    // million.
    for (int round = 0; round < 10; ++round)
        EXPECT_THAT(app.request(), AnyOf(ElementsAre("a@here", "b@here"), ElementsAre("b@here")));
    EXPECT_GT(app.backups(), 0);
    // Each request is recorded once, however many networks it went through.
    EXPECT_THAT(app.recorded("AdCalled-"), SizeIs(10));
}

TEST(Backups, EndAfterFiveAttempts) {
    Mediation app({"only"});
    app.networks[0]->fills = false;
    // The request itself and five backups make six, all to the same network because there is no
    // other. The limit is what ends this chain.
    EXPECT_THAT(app.request(), SizeIs(6));
    EXPECT_EQ(app.timesLogged("Unable to show an ad"), 1);
}

TEST(Backups, FallBackOnTheListAndNeverOnThePrimaryNetwork) {
    Mediation app({"admob", "b", "c", "d"});
    for (const auto& network : app.networks)
        network->fills = false;
    const Texts asked = app.request();
    // "admob" is asked first and not again as a backup. One or two of the others follow before the
    // list is used up, well short of the limit of five.
    EXPECT_THAT(asked, AllOf(SizeIs(AnyOf(2u, 3u)), Contains("admob@here").Times(1)));
    EXPECT_EQ(app.timesLogged("no more backup ad providers."), 1);
}

TEST(Backups, AreIgnoredWithoutARequest) {
    // The only request is skipped by the "ask" setting, so no request is open when the second call
    // for a backup comes.
    Mediation app({"a"}, {}, {{"ask", "1"}});
    QFGameWrapper::interstitialAdManager()->showBackupAd();
    app.request();
    QFGameWrapper::interstitialAdManager()->showBackupAd();
    EXPECT_THAT(app.asked, IsEmpty());
}

TEST(Backups, ForgetANetworkWhoseSetUpFailed) {
    Mediation app({"a", "b"});
    app.networks[0]->fills = false;
    // Dropping this reference must be enough to make the manager forget the network; otherwise a
    // later request could still reach it.
    app.networks.erase(app.networks.begin()); // "a" registered first and then went with its failed step
    EXPECT_THAT(app.request(3), Each("b@here"));

    // With no network left, a request must end in the log and not in a call to one that is gone.
    app.networks.clear();
    EXPECT_THAT(app.request(), IsEmpty());
    EXPECT_GT(app.timesLogged("No Ad Providers Available"), 0);
}
