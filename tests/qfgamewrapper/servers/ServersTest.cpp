/*
 * Runs the wrapper in a WrapperHarness and checks what it sends to its servers and what it does
 * with the replies. Tests with scripted replies move time on with advanceMs and then read
 * app.requests, which statistics and postedObjects turn into values that are easy to compare.
 * Tests that set realNetwork talk to a TestServer, so the game server one waits with settle until
 * no request is under way instead of for a fixed time. There the server is declared before the
 * app, so it is destroyed after it.
 */
#include "bridges/apis/QFCoinsAPI.h"
#include "bridges/net/DeviceSharedObject.h"
#include "platform/storage/Files.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "server/support/TestServer.h"

#include <gmock/gmock.h>

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace testing;
using platform::Value;
using qfgameapi::QFGameAPI;
using support::WrapperHarness;

constexpr auto objectServer = "https://dso/";
constexpr auto messageKey = "air.com.example.test_message";

// Adds the amazon context only when the caller has not set "ctx", because try_emplace leaves an
// existing key alone.
support::HarnessOptions online(WrapperHarness::Settings settings) {
    settings.try_emplace("ctx", "amazon");
    return {.settings = std::move(settings),
            .services = {{"gameDataBaseURL", "https://data/"}, {"dsoBaseURL", objectServer}}};
}

// A failed wait is recorded with EXPECT_TRUE, so the calling test still runs its later checks.
void settle(WrapperHarness& app) {
    EXPECT_TRUE(app.runUntil([] { return requestsUnderWay() == 0; }));
}

/// Each as "game_id stat data".
std::vector<std::string> statistics(const WrapperHarness& app) {
    std::vector<std::string> sent;
    for (const Request& request : app.requests) {
        if (!request.url.starts_with("https://data/api/logStat?"))
            continue;
        // The prefix test above guarantees a "?", so there is a second piece to take.
        const Fields query = decodeFields(split(request.url, "?").at(1));
        std::map<std::string, std::string> fields(query.begin(), query.end());
        // A field that was not sent reads as empty from the map, and trim removes the space it
        // leaves at the end: statistic 1 without data becomes "com.example.test 1".
        sent.emplace_back(trim(join({fields["game_id"], fields["stat"], fields["data"]}, " ")));
    }
    return sent;
}

// Requests to the same address without a body are skipped, so only the objects sent up are
// returned, in the order they were sent.
std::vector<Value> postedObjects(const WrapperHarness& app) {
    std::vector<Value> posted;
    for (const Request& request : app.requests) {
        if (request.url == objectServer && request.body)
            posted.push_back(parseJson(*request.body).value());
    }
    return posted;
}

// Statistics sent before the game starts carry the launcher's id, those sent while it runs carry
// the game's, and the one sent on quitting carries the launcher's again. The order of the expected
// list is part of the check.
TEST(Statistics, FollowAPlayerThroughAMultiGameBuild) {
    WrapperHarness app(online({{"mod", "multi"}}));
    // The "?" inside the uri has to arrive encoded in the statistic. A bare one would split the
    // request once more in statistics, and the entry would end in "b" instead of "b?c".
    app.package("directLinks.xml", "<links><amazon><link name='book' uri='shop://b?c'/></amazon></links>");
    app.packageLauncher("<container name='btn_loadgame_game'><shape width='90' height='90'/></container>");
    app.startLauncher();
    app.tap(app.node("btn_loadgame_game"));
    // These 3,500 ms fit the 3 that ends the last expected entry, a count of whole seconds.
    app.advanceMs(3500);
    app.probe.run([] {
        QFGameAPI::openAppPurchasePage("book");
        QFGameAPI::apiCall("gamedataLogStat", {20});
        QFGameAPI::requestQuit();
    });
    EXPECT_THAT(statistics(app),
                ElementsAre("com.example.test 36 unknown", "com.example.test 1",
                            "com.example.test 31 com.quillfen.probe", "com.quillfen.probe 8",
                            "com.quillfen.probe 7 book", "com.quillfen.probe 6 b?c", "com.quillfen.probe 20",
                            "com.example.test 32 com.quillfen.probe,3"));
}

// Runs once with a reply that comes before the overlays are ready and once with one that comes
// after. Both must show the message exactly once and post the same object; only dsoReady differs.
TEST(DeviceSyncing, TheMessageWaitsForTheOverlaysAndDefaultsFillOnlyGaps) {
    for (const double replyDelayMs : {10, 1500}) {
        // Defaults are separated by ";" and their parts by ",". The third part "dropped" is
        // ignored and the last ";" adds no entry. The reply already holds theme, so "light" beats
        // "dark", while level is missing there and gets "1".
        WrapperHarness app(online({{"dso", "theme,dark;level,1,dropped;"}}));
        const std::string reply =
            toJson(ValueMap{{"subObjects", ValueMap{{"theme", "light"}, {messageKey, "sale"}}}});
        app.serve(
            objectServer, [&](const Request&) { return Response{.body = reply}; }, replyDelayMs);
        app.launch();
        const auto timesShown = [&] {
            return std::ranges::count(app.debugLog, "Check overlay with location of:sale");
        };
        // At 990 ms the reply delayed by 10 ms is already in the shared data but its message has
        // not been shown, while the one delayed by 1,500 ms has not arrived.
        app.advanceMs(990);
        EXPECT_EQ(timesShown(), 0);
        EXPECT_EQ(bridges::DeviceSharedObject::instance()->data().get(messageKey).textView(),
                  replyDelayMs < 990 ? "sale" : "");

        app.advanceMs(5000);
        EXPECT_EQ(timesShown(), 1);
        // The message key comes back as "complete" in place of its text "sale", in the same single
        // post that carries the filled default.
        EXPECT_THAT(postedObjects(app),
                    ElementsAre(ValueMap{{"theme", "light"}, {"level", "1"}, {messageKey, "complete"}}));
        EXPECT_EQ(app.host().dsoReady, replyDelayMs > 1000);
    }
}

TEST(DeviceSyncing, DefaultsArePostedOnlyWhenSetAndAfterARealSync) {
    struct Case {
        WrapperHarness::Settings settings;
        const char* reply;
        std::size_t posts;
        bool hostIsTold;
    };
    // Only the first row has both a default and a readable reply, so only it posts. A reply that
    // is not JSON posts nothing, yet the host is still told. With "skip" the host is not told
    // either.
    const Case cases[] = {
        {{{"dso", "a,1"}}, R"({"subObjects": {}})", 1, true},
        {{{"dso", "a,1"}}, "<html>", 0, true},
        {{}, R"({"subObjects": {}})", 0, true},
        {{{"dso", "skip"}}, R"({"subObjects": {}})", 0, false},
    };
    for (const Case& each : cases) {
        WrapperHarness app(online(each.settings));
        // The delay has to exceed 1,000 ms, since the test above expects dsoReady to stay false
        // for an early reply.
        app.serve(
            objectServer, [&](const Request&) { return Response{.body = each.reply}; }, 1500);
        app.launch();
        app.advanceMs(5000);
        EXPECT_THAT(postedObjects(app), SizeIs(each.posts)) << each.reply;
        EXPECT_EQ(app.host().dsoReady, each.hostIsTold);
    }
}

TEST(GameServerCalls, AGameLogsInAndHearsRepliesUntilItHasGone) {
    const support::TestServer server;
    WrapperHarness app({.settings = {{"ctx", "amazon"}}, .services = server.services(), .realNetwork = true});
    app.startGame();
    app.probe.call("coinsInit", {"my.app", 3});
    EXPECT_EQ(app.probe.call("coinsGetUsername"), "Guest");
    settle(app);
    EXPECT_EQ(app.probe.call("coinsGetLoggedIn"), true);
    EXPECT_EQ(app.probe.call("coinsGetUsername"), "Traveller 1");

    std::vector<std::string> heard;
    const auto ask = [&] {
        // Binds the callback to the code domain that is current when it is made, so ask has to go
        // through probe.run. The label is copied into the callback because note's parameter is
        // gone by the time a reply arrives.
        const auto note = [&](const char* label) {
            return bindFunction(CodeDomain::current().callbacks(), [&heard, label](const ValueList& reply) {
                // A reply without an error adds nothing to the label, which gives "spent"; the
                // refused grant gives "refused: unknown currency".
                heard.push_back(label + std::string(reply.at(0)["error"].textView()));
                return Value();
            });
        };
        // The last two arguments are the callbacks for success and failure. Spending passes only
        // the first and granting only the second, so an unexpected outcome would leave its label
        // out of the list.
        QFGameAPI::apiCall("coinsSpend", {"coins", 30, "hint", "menu", note("spent"), nullptr});
        QFGameAPI::apiCall("coinsGrant", {"shells", 1, "win", "level", nullptr, note("refused: ")});
        QFGameAPI::apiCall("gamedataSubscribeEmail", {"a@b.example", "Ada", note("subscribed")});
    };
    app.probe.run(ask);
    settle(app);
    app.probe.run(ask);
    // The game goes away before the replies to the second round are handled. Each label is
    // therefore heard once, although the server receives both spends.
    app.host().shutdownGame();
    settle(app);
    // Replies travel over a real connection, so their order is not fixed.
    EXPECT_THAT(heard, UnorderedElementsAre("spent", "refused: unknown currency", "subscribed"));
    EXPECT_THAT(server.calls("/coins/api/spendCurrency"), SizeIs(2));
    bridges::QFCoinsAPI::requestBalance();
    settle(app);
    // Two spends of 30 leave 40 of the 100 coins held before them, so the second one counted even
    // though the game never heard of it.
    EXPECT_EQ(bridges::QFCoinsAPI::state().balance["coins"], 40);
}

// Also given to the offline apps below, so that they run with the same scripted device as the
// storefront.
std::string storefrontDevice() {
    return readFile(support::builtPath("apps/storefront/device.json"));
}

TEST(ShippedApps, TheStorefrontReportsToTheLocalServer) {
    const support::TestServer server;
    WrapperHarness app({.app = "storefront", .services = server.services(), .realNetwork = true});
    app.scriptDevice(storefrontDevice());
    app.startLauncher();
    settle(app);
    for (const char* path : {"/dso/", "/gamedata/api/logStat", "/gamedata/api/logInstall", "/partner/"})
        EXPECT_THAT(server.calls(path), Not(IsEmpty())) << path;
    EXPECT_FALSE(bridges::DeviceSharedObject::instance()->isDsoOffline);
}

// No services are configured here, and a single entry in app.requests is enough to fail an app.
TEST(ShippedApps, TheOfflineOnesReachForNoHost) {
    for (const char* name : {"collection", "mahjong", "memory", "hidden-object", "hidden-detective"}) {
        WrapperHarness app({.app = name});
        app.scriptDevice(storefrontDevice());
        app.startUp();
        EXPECT_THAT(app.requests, IsEmpty()) << name;
    }
}

} // namespace
} // namespace qfgamewrapper
