/*
 * Shows the wrapper's own adverts from feeds that come from a simulated server or lie packaged in
 * the app, and counts the adverts on the stage, the requests and the reported problems. A test
 * serves a feed, starts the game and asks for a banner through the game's interface. Time then has
 * to pass before the reply turns into adverts. The fixture packages one picture and feeds for two
 * stores, which decide whether a failed reply has a fallback. The last test reads the feeds of
 * built apps instead of running one.
 */
#include "platform/display/Bitmap.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/adservices/house/Advert.h"
#include "qfgamewrapper/adverts/AdvertApp.h"
#include "support/Fixtures.h"

using namespace platform;
using namespace qfgamewrapper;
using namespace support;

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs, testing::UnorderedElementsAre;

using qfgameapi::QFGameAPI;

namespace {

// Every advert gets the same picture and a link that ends in its id. The leading element of
// another kind must be passed over.
std::string feedOf(const Texts& ids, const std::string& image = "ads/a.png") {
    std::string feed = "<adverts><other/>";
    for (const std::string& id : ids)
        feed += "<advert id='" + id + "' imageUrl='" + image + "' link='https://shop.example/" + id + "'/>";
    return feed + "</adverts>";
}

struct Housed : AdvertApp {
    explicit Housed(Settings settings = {}) : AdvertApp(std::move(settings)) {
        package("ads/a.png", pngFile(300, 250));
        package("ads/adverts-amazon.xml", feedOf({"packaged"}));
        package("ads/adverts-ark.xml", feedOf({"ark"}));
    }

    // The fraction in 100.9 is there to be cut off. The 100 ms let the feed arrive, so a feed must
    // be served before this call.
    void showBanner() {
        probe.run([] { QFGameAPI::showAd(100.9, 50); });
        advanceMs(100);
    }

    Texts shown() const {
        Texts ids;
        for (const auto& advert : findAll<Advert>(stage()))
            ids.push_back(advert->id);
        return ids;
    }

    long requestsWith(std::string_view part) const {
        return std::ranges::count_if(requests,
                                     [&](const Request& request) { return contains(request.url, part); });
    }
};

} // namespace

TEST(HouseAdverts, RotateReportAndOpenTheirLinks) {
    Housed app({{"ads", "0.5"}, {"stg", "noScaleForced"}});
    app.serve(app.selector, feedOf({"1", "2"}));
    app.play();
    // The window is twice the game's size in both directions, which doubles the position below.
    app.resizeWindow({1200, 2048});
    app.showBanner();
    EXPECT_EQ(app.requestsWith("selector/ads/?d=amazon&g=" + ALSettings::applicationId()), 1);
    EXPECT_EQ(app.requestsWith("stat=9"), 1);
    // The feed holds two adverts, so the second step wraps round to the first.
    for (const char* next : {"2", "1"}) {
        app.probe.run([] { QFGameAPI::showNextAd(); });
        ASSERT_THAT(app.shown(), ElementsAre(next));
    }
    const Ref<Advert> advert = findAll<Advert>(app.stage())[0];
    // The position 100, 50 is doubled to 200, 100, while the picture keeps its own 300 by 250.
    EXPECT_EQ(advert->globalBounds(), (Rect{200, 100, 300, 250}));
    app.tap(*advert);
    EXPECT_THAT(app.openedUrls, ElementsAre("https://shop.example/1"));
    EXPECT_EQ(app.requestsWith("stat=5"), 1);

    // Asking again replaces the banner instead of adding a second one, and quitting takes it off
    // the stage.
    app.showBanner();
    EXPECT_THAT(app.shown(), SizeIs(1));
    app.controller().quitGame();
    EXPECT_THAT(app.shown(), IsEmpty());
}

TEST(HouseAdverts, FallBackOnThePackagedFeedOnce) {
    // A failed request or an empty feed falls back on the store's packaged feed without a problem.
    // The broken XML gives nothing and one problem on "amazon", but the packaged advert on "ark".
    // "opera" has no packaged feed, so even an empty reply ends in a problem.
    const struct {
        const char *store, *reply;
        int status;
        Texts shown;
        std::size_t problems;
    } cases[] = {
        {"amazon", "down", 500, {"packaged"}, 0}, {"amazon", "<adverts/>", 200, {"packaged"}, 0},
        {"amazon", "<adverts><", 200, {}, 1},     {"ark", "<adverts><", 200, {"ark"}, 0},
        {"opera", "<adverts/>", 200, {}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.store) + each.reply);
        // Each case gets a new app, so no feed or fallback carries over from the case before.
        Housed app(Housed::Settings{{"ctx", each.store}});
        app.serve(app.selector, each.reply, each.status);
        app.play();
        app.showBanner();
        EXPECT_EQ(app.shown(), each.shown);
        EXPECT_THAT(app.takeProblems(), SizeIs(each.problems));
    }
}

TEST(HouseAdverts, AFeedCannotShowFilesOutsideTheAppNorModules) {
    Housed app;
    app.play();
    const std::string outside = app.storageFolder() + "/private.png";
    // The picture really exists and is valid, so it can fail to appear only because of where it
    // lies.
    writeFile(outside, pngFile(5, 5));
    // The same file is named as a plain path, as a file address and by climbing out of the app's
    // folder. The last name is a module, which is no picture even though it may belong to the app.
    for (const std::string& image :
         {outside, fileUrl(outside), "../../../../../../.." + outside, std::string("game.qfm")}) {
        app.serve(app.selector, feedOf({"1"}, image));
        app.showBanner();
        // The advert itself still appears, but without a bitmap, and each image adds exactly one
        // problem.
        EXPECT_THAT(app.shown(), SizeIs(1));
        EXPECT_THAT(findAll<Bitmap>(app.stage()), IsEmpty()) << image;
        EXPECT_THAT(app.takeProblems(), SizeIs(1));
    }
}

TEST(HouseAdverts, AFeedThatComesAfterRemovalIsIgnored) {
    Housed app;
    app.play();
    // Both calls happen in one run, so the advert is removed before the feed's reply can be
    // handled.
    app.probe.run([] {
        QFGameAPI::showAd(0, 0);
        QFGameAPI::removeAd();
    });
    app.advanceMs(100);
    EXPECT_THAT(app.shown(), IsEmpty());
}

TEST(HouseAdverts, TheLaunchersStayOutOfGamesAndLeaveWithTheirPage) {
    Housed app(Housed::Settings{{"mod", "multi"}});
    app.serve(
        app.selector,
        [](const Request&) {
            return Response{.status = 200, .body = feedOf({"1", "2", "3"})};
        },
        300);
    // The launcher finds its places for adverts by the names of these shapes. What follows the
    // size goes into the request: the first name is "a&b" once the XML is read, and must be sent
    // as "a%26b".
    app.packageLauncher(R"(<container name="page_1">
          <shape name="content_ad300x250_a&amp;b"/><shape name="content_ad300x250_c" x="300"/>
          <shape name="btn_loadgame_game" y="400" width="50" height="50"/><shape name="btn_showNextAd" y="500" width="50" height="50"/>
          <shape name="btn_showpage_2" y="600" width="50" height="50"/>
        </container><container name="page_2" visible="false"><shape width="9" height="9"/></container>)");
    app.startLauncher();
    EXPECT_EQ(app.requestsWith("&g=a%26b"), 1);
    app.tap(app.node("btn_loadgame_game"));
    // A second is long enough for late feeds to arrive, and they must not put adverts over the
    // running game.
    app.advanceMs(1000);
    EXPECT_THAT(app.shown(), IsEmpty());

    app.key(keys::back);
    // The two places show different adverts although their feeds are equal. The next button then
    // brings "3" in place of "2". The order is left open because it does not matter which place
    // holds which.
    EXPECT_THAT(app.shown(), UnorderedElementsAre("1", "2"));
    app.tap(app.node("btn_showNextAd"));
    EXPECT_THAT(app.shown(), UnorderedElementsAre("1", "3"));
    app.tap(app.node("btn_showpage_2"));
    EXPECT_THAT(app.shown(), IsEmpty());
}

TEST(HouseAdverts, EveryStoresPackagedFeedOffersAnotherGameWithItsPicture) {
    for (const std::string name : {"hidden-detective", "mahjong"}) {
        const std::string folder = builtPath("apps/" + name) + '/';
        // The loop ends at the first value without a name, so a store added to the list is covered
        // without a change here, as long as the values have no gap.
        for (int store = 0; platformToString(PlatformType(store)) != "unknown"; ++store) {
            const std::string feed = folder + "ads/adverts-" + platformToString(PlatformType(store)) + ".xml";
            const XmlElement row = XmlElement::parse(readFile(feed), feed).child("advert");
            EXPECT_TRUE(fileExists(folder + row.attribute("imageUrl"))) << feed;
            // A store link must not end in the game's own name without hyphens, such as
            // "hiddendetective", since the advert should offer another game.
            EXPECT_THAT(row.attribute("link"),
                        AllOf(HasSubstr("://"), Not(EndsWith(replaceAll(name, "-", "")))));
        }
    }
}
