/*
 * Checks the web pages the wrapper shows over or inside its launcher: the more games page, the
 * news feed and the storefront's own pages. A test opens a page through the controller or a
 * button, taps at fixed positions, and then looks at the web views on the stage, the addresses
 * requested and the links handed on in openedUrls. The last test uses a TestServer over a real
 * connection and so waits for a page to appear instead of for a set time.
 */
#include "ServicesApp.h"
#include "platform/display/Bitmap.h"
#include "qfgamewrapper/MoreGamesShim.h"
#include "server/support/TestServer.h"

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

std::size_t webViews(Harness& app) {
    return findAll<WebView>(app.stage()).size();
}

// Repeated addresses are kept, so a test can count how often a page was loaded.
std::vector<std::string> addresses(const Harness& app) {
    std::vector<std::string> urls;
    for (const Request& request : app.requests)
        urls.push_back(request.url);
    return urls;
}

TEST(MoreGames, LinksLeaveThePageUnlessTheyReloadOrCloseIt) {
    ServicesApp app({{"dev", "fen"}, {"spl", "false"}});
    // Without a margin and with links 100 pixels high, the taps at 50, 150 and 250 each hit the
    // middle of one link: a store link, a reload and a close link.
    app.serve("http://more.example/", R"(<style>body {margin: 0} a {display: block; height: 100px}</style>
        <a href="https://store.example/x"></a><a href="./"></a><a href="QUILLFEN://CLOSE"></a>)");
    app.start();
    app.controller().showMoreGames();
    // The second call must not open another page, so a single "Loading..." is expected.
    app.controller().showMoreGames();
    EXPECT_THAT(app.texts(), ElementsAre("Loading..."));
    for (const double y : {50, 150, 250}) {
        app.advanceMs(100);
        EXPECT_EQ(webViews(app), 1u);
        app.tap({300, y});
    }
    // Only the store link leaves the app. The reload stays in the page, and the close link works
    // although its scheme is in capitals.
    EXPECT_THAT(app.openedUrls, ElementsAre("https://store.example/x"));
    EXPECT_THAT(addresses(app), Contains("http://more.example/v/2/amazon/com.example.test/fen/").Times(3));
    EXPECT_THAT(findAll<MoreGamesShim>(app.stage()), IsEmpty());
    EXPECT_EQ(app.takeMessages().back(), "qfwMoreGamesDismissed");
}

// The name "default" does not count as a developer and is left out. The whole address is compared,
// so an extra segment at the end would fail.
TEST(MoreGames, TheAddressNamesARealDeveloperOnly) {
    for (const auto& [developer, ending] : {std::pair{"default", "/com.example.test/"},
                                            {"", "/com.example.test/"},
                                            {"fen", "/com.example.test/fen/"}}) {
        ServicesApp app({{"dev", developer}});
        app.start();
        app.controller().showMoreGames();
        EXPECT_THAT(addresses(app), Contains(std::string("http://more.example/v/2/amazon") + ending))
            << developer;
    }
}

TEST(MoreGames, WithoutAConnectionItSaysSoAndATapClosesIt) {
    ServicesApp app(ServicesApp::Settings{});
    app.start();
    app.probe.call("showMorePocketChangeGames");
    // This tap comes before the page has failed to load and must not close it; only a tap on the
    // message does.
    app.tap({300, 300});
    EXPECT_TRUE(app.controller().showingMoreGames);
    app.advanceMs(100);
    EXPECT_THAT(addresses(app), Contains("http://rewards.example/v/2/amazon/com.example.test/"));
    EXPECT_THAT(app.texts(), ElementsAre(StartsWith("This feature requires an internet connection.")));
    app.tap({300, 300});
    EXPECT_FALSE(app.controller().showingMoreGames);
}

TEST(MoreGames, ThePackagedPictureFillsTheScreenWhereThePageIsNotAllowed) {
    const std::pair<ServicesApp::Settings, Size> cases[] = {{{{"ctx", "ark"}}, {600, 1024}},
                                                            {{{"loc", "true"}}, ServicesApp::landscape}};
    for (const auto& [settings, size] : cases) {
        ServicesApp app(settings, size);
        app.start();
        app.controller().showMoreGames();
        app.advanceMs(100);
        EXPECT_EQ(findAll<Bitmap>(app.stage()).at(0)->globalBounds(), Rect::of(size));
        // The end of the pattern keeps longer numbers such as 31 or 36 from passing as 3.
        EXPECT_THAT(addresses(app),
                    AllOf(Contains(ContainsRegex("stat=3(&|$)")), Not(Contains(HasSubstr("more.example")))));
        app.tap({300, 300});
        EXPECT_FALSE(app.controller().showingMoreGames);
    }
}

// The steps move between launcher pages, the more games page and a game, and the feed may be
// visible only when page_1 is in front of everything.
TEST(NewsFeed, ShowsOnlyWhileItsPageIsInFront) {
    ServicesApp app({{"mod", "multi"}, {"spl", "false"}});
    app.packageLauncher(R"(
        <container name="page_1">
          <shape name="content_webview_news" x="10.4" y="100" width="300" height="200"/>
          <shape name="btn_showpage_2" width="50" height="50"/><shape name="btn_loadgame_game" x="100" width="50" height="50"/>
        </container>
        <container name="page_2" visible="false"><shape name="btn_showpage_1" width="50" height="50"/></container>)");
    app.serve(
        "http://data.example/newsfeed/amazon/news",
        [](const Request&) { return Response{.body = "<p>News"}; }, 500);
    app.startLauncher();
    const auto showsAfter = [&](const std::function<void()>& step) {
        step();
        // One second is longer than the feed's 500 ms delay, so a missing view does not just mean
        // a slow reply.
        app.advanceMs(1000);
        return webViews(app) == 1;
    };
    EXPECT_FALSE(showsAfter([&] { app.tap(app.node("btn_showpage_2")); }));
    EXPECT_TRUE(showsAfter([&] { app.tap(app.node("btn_showpage_1")); }));
    EXPECT_EQ(findAll<WebView>(app.stage()).at(0)->bounds(), (Rect{10, 100, 300, 200}));
    EXPECT_FALSE(showsAfter([&] { app.controller().showMoreGames(); }));
    EXPECT_TRUE(showsAfter([&] { app.key(keys::back); }));
    EXPECT_FALSE(showsAfter([&] { app.tap(app.node("btn_loadgame_game")); }));
    // More games now lies over the running game. The first back key returns to the game, where the
    // feed stays hidden, and the second returns to the launcher.
    app.controller().showMoreGames();
    EXPECT_FALSE(showsAfter([&] { app.key(keys::back); }));
    EXPECT_TRUE(showsAfter([&] { app.key(keys::back); }));
    // The feed is loaded once, however often its view is hidden and shown again.
    EXPECT_THAT(addresses(app), Contains(HasSubstr("newsfeed")).Times(1));
}

TEST(Storefront, TheLocalServersPagesLeadToTheStoreAndBack) {
    const TestServer server;
    WrapperHarness app({.app = "storefront", .services = server.services(), .realNetwork = true});
    // Its result is checked with ASSERT_TRUE, because the taps that follow aim at fixed points and
    // mean nothing unless the page is there.
    const auto open = [&](const char* button) {
        app.tap(app.node(button));
        return app.runUntil([&] { return webViews(app) == 1; });
    };
    app.startLauncher();
    ASSERT_TRUE(open("btn_moregames"));
    // The first tap follows a link to the store and leaves the page open; the second hits its
    // close control.
    app.tap({450, 500});
    app.tap({554, 42});
    EXPECT_FALSE(app.controller().showingMoreGames);

    ASSERT_TRUE(open("btn_showpage_3"));
    app.tap({280, 349});
    EXPECT_THAT(app.openedUrls,
                ElementsAre("https://googleplay.store.example/details?id=com.quillfen.wyrmhollow.memory",
                            EndsWith(".hiddendetective")));
}

} // namespace
} // namespace qfgamewrapper
