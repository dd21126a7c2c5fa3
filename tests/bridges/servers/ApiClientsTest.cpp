/*
 * Drives the game data, coins and referral clients from call to reply, either over the network to
 * a TestServer or against replies set with serve(). Callbacks made by Client::note() append to
 * `heard`, so one string shows which handler ran, in what order and with what error. Replies
 * arrive only while the event loop runs, so a test calls settle() before it reads `heard`, the
 * server's calls or the clients' state.
 */
#include "bridges/apis/QFCoinsAPI.h"
#include "bridges/apis/QFGameDataAPI.h"
#include "bridges/extensions/ReferralExtension.h"
#include "platform/base/Error.h"
#include "server/support/TestServer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace bridges {
namespace {

using namespace platform;
using namespace testing;
using platform::Value;

// Given a server, the client talks to it over the real network, and a storage folder lets several
// clients share what was saved. Without one it uses fixed addresses, and the requests are kept in
// `requests` for the test to inspect.
struct Client : support::Harness {
    explicit Client(const support::TestServer& server, std::string storageFolder = {})
        : Harness({.services = server.services(),
                   .storageFolder = std::move(storageFolder),
                   .realNetwork = true}) {}
    Client()
        : Harness({.services = {{"gameDataBaseURL", "https://data/"}, {"coinsBaseURL", "https://coins/"}}}) {}

    void settle() {
        EXPECT_TRUE(runUntil([] { return requestsUnderWay() == 0; }));
    }

    /// Notes the label and the reply's `error` in `heard`.
    APICall::Handler note(const std::string& label) {
        // The label is copied into the handler, which runs long after note() has returned. has()
        // asks whether the key is present, so an error of null is still written, as
        // "failed:null;".
        return {owner(), [this, label](const Value& reply) {
                    heard += label + (reply.asMap().has("error") ? ':' + reply["error"].toText() : "") + ';';
                }};
    }

    std::string heard;
};

TEST(GameData, FieldsArriveUnchangedAndEmptyOnesStayAway) {
    const support::TestServer server;
    Client client(server);
    // Nothing may be sent before init() has supplied the game, the device and the context.
    EXPECT_THROW(QFGameDataAPI::logStat(1), Error);
    QFGameDataAPI::init("my.app", "d 1", "nook");
    QFGameDataAPI::logStat(8, "", client.note("ok"));
    QFGameDataAPI::subscribe("a+b&c=d@e.example", "Zoë", client.note("ok"));
    // Sends nothing, as init() was not told that this is a combo game; hence two calls below and
    // not three.
    QFGameDataAPI::comboGameLoaded("single.game.build");
    client.settle();

    EXPECT_EQ(client.heard, "ok;ok;");
    ASSERT_THAT(server.calls(), SizeIs(2));
    // The empty second argument of logStat() leaves no `data` field behind, and the space in "d 1"
    // travels as %20.
    EXPECT_EQ(server.calls("/gamedata/api/logStat").at(0).describe(),
              "GET /gamedata/api/logStat?context=nook&device=d%201&game_id=my.app&stat=8");
    EXPECT_THAT(server.calls("/gamedata/api/subscribe").at(0).fields,
                IsSupersetOf({Pair("email", "a+b&c=d@e.example"), Pair("name", "Zoë")}));
}

// Loading "second" makes "first" the sender and restarts the clock, so the five seconds before do
// not count and 59.9 seconds are reported as 59. Unloading goes back to "main" before it reports.
// Unloading with no game loaded, as at the start and the end here, sends nothing.
TEST(GameData, TimePlayedCountsFromTheLatestLoad) {
    Client client;
    QFGameDataAPI::init("main", "d", "c", true);
    QFGameDataAPI::unloadComboGame();
    QFGameDataAPI::comboGameLoaded("first");
    client.advanceMs(5000);
    QFGameDataAPI::comboGameLoaded("second");
    client.advanceMs(59'900);
    QFGameDataAPI::unloadComboGame();
    QFGameDataAPI::unloadComboGame();
    EXPECT_THAT(
        client.requests,
        ElementsAre(Field(&Request::url, EndsWith("=main&device=d&context=c&stat=31&data=first")),
                    Field(&Request::url, EndsWith("=first&device=d&context=c&stat=31&data=second")),
                    Field(&Request::url, EndsWith("=main&device=d&context=c&stat=32&data=second%2C59"))));
}

TEST(ApiCalls, EachClientHasItsOwnIdeaOfFailure) {
    struct Case {
        std::string reply;
        const char* gameData;
        const char* coins;
    };
    // Each row gives a reply and what is heard from either client. A null error is a failure for
    // game data but not for coins, and a bare number is the reverse. An empty or cut-off reply
    // calls neither handler, while 2 << 20 spaces, two megabytes, fail in both for their size.
    const Case cases[] = {
        {"{}", "ok;", "ok;"},
        {R"({"error": "no"})", "failed:no;", "failed:no;"},
        {R"({"error": null})", "failed:null;", "ok:null;"},
        {"7", "ok;", "failed:the reply cannot be read;"},
        {"", "", ""},
        {R"({"error)", "", ""},
        {std::string(2 << 20, ' '), "failed:the reply is too large;", "failed:the reply is too large;"},
    };
    for (const Case& each : cases) {
        Client client;
        client.serve("https://", each.reply);
        QFGameDataAPI::init("a", "b", "c");
        QFGameDataAPI::logStat(1, "", client.note("ok"), client.note("failed"));
        client.settle();
        // Reads the first client's result and empties `heard` in one step, so that the second
        // client starts from nothing.
        EXPECT_EQ(std::exchange(client.heard, ""), each.gameData);

        QFCoinsAPI::state().loggedIn = true;
        QFCoinsAPI::spendCurrency("coins", 1, "", "", client.note("ok"), client.note("failed"));
        client.settle();
        EXPECT_EQ(client.heard, each.coins);
        // Whenever a handler ran, for success or failure, the last request must be one for the
        // balance. If neither ran, none follows.
        EXPECT_EQ(contains(client.requests.back().url, "api/balance?"), !client.heard.empty());
    }
}

TEST(Coins, AnAccountEarnsAndSpendsWithoutItsTokenReachingALog) {
    const support::TestServer server;
    Client client(server);
    auto& coins = QFCoinsAPI::state();
    Value login;
    coins.onAuth = {client.owner(), [&](const Value& reply) { login = reply; }};
    QFCoinsAPI::getCurrencySchemas();
    QFCoinsAPI::loginFromDevice("a&b", 7);
    // The login has not been answered yet, so this call reaches neither handler; `heard` below
    // starts with the result of the later ones.
    QFCoinsAPI::spendCurrency("coins", 1, "too", "early", client.note("ok"), client.note("failed"));
    client.settle();
    EXPECT_EQ(login["device_id"], "a&b");
    // A currency with a schema gets its unit, and an unknown one such as "shells" is just the
    // number. The two texts are joined, hence "5 coins6".
    EXPECT_EQ(QFCoinsAPI::formatCurrency("coins", "5") + QFCoinsAPI::formatCurrency("shells", "6"),
              "5 coins6");

    // The first spend of 60 succeeds and leaves 40. The second time the app is already known, so
    // no further grant is sent, and 60 is more than the 40 left.
    for (int time = 0; time < 2; ++time) {
        QFCoinsAPI::grantAppInstall("my.app");
        client.settle();
        QFCoinsAPI::spendCurrency("coins", 60, "hint", "menu", client.note("ok"), client.note("failed"));
        client.settle();
    }
    QFCoinsAPI::grantCurrency("gems", 2, "win", "level");
    client.settle();
    EXPECT_EQ(client.heard, "ok;failed:insufficient funds;");
    EXPECT_THAT(coins.balance, ElementsAre(Pair("coins", 40), Pair("gems", 2)));
    EXPECT_THAT(server.calls("/coins/api/grantAppInstall"), SizeIs(1));
    EXPECT_EQ(
        server.calls("/coins/api/grantCurrency").at(0).describe(),
        "GET "
        "/coins/api/grantCurrency?amount=2&currency=gems&device=a%26b&game_id=7&reason=win&trigger=level");
    EXPECT_THAT(client.traceLines, Each(Not(HasSubstr(coins.auth))));
}

TEST(Coins, AReplyOfTheWrongShapeChangesNothing) {
    Client client;
    auto& coins = QFCoinsAPI::state();
    // Values to be kept through each bad reply. The last reply in the list has a sound first row
    // and a bad second one; coins must stay at 5 and not become 9, so a reply is taken whole or
    // not at all.
    coins.balance = {{"coins", 5}, {"gems", 1}};
    coins.apps = {"kept"};
    coins.currencies["coins"] = {"$", ""};
    for (const char* reply :
         {"null", "{}", "[1]", R"({"apps": [], "balance": 3})",
          R"([{"currency_id": "coins", "amount": 9}, {"currency_id": "gems", "amount": "x"}])"}) {
        client.serve("https://", reply);
        coins.loggedIn = false;
        QFCoinsAPI::loginFromDevice("d", 1);
        client.settle();
        // Checks that the login did not take, then sets the flag by hand, so that the requests
        // below are tried as if logged in.
        EXPECT_FALSE(std::exchange(coins.loggedIn, true)) << reply;

        QFCoinsAPI::requestBalance();
        QFCoinsAPI::getInstalledApps();
        QFCoinsAPI::grantAppInstall("new");
        QFCoinsAPI::getCurrencySchemas();
        client.settle();
    }
    EXPECT_THAT(coins.apps, Optional(ElementsAre("kept")));
    EXPECT_EQ(QFCoinsAPI::formatCurrency("coins", "1"), "$1");

    // A number written as text is accepted, and a currency that the reply leaves out keeps its
    // balance.
    client.serve("https://", R"([{"currency_id": "gems", "amount": "3"}])");
    QFCoinsAPI::requestBalance();
    client.settle();
    EXPECT_THAT(coins.balance, ElementsAre(Pair("coins", 5), Pair("gems", 3)));
}

// `calls` is the inside of a JSON object: function entries separated by commas, without the outer
// braces.
std::string referralDevice(const std::string& calls) {
    return R"({"com.qrv.extensions.referral": {)" + calls + "}}";
}

TEST(Referral, EachDestinationHearsUntilItAccepts) {
    const support::TemporaryFolder storage;
    // Each start has a new server and client, so only the storage folder carries over what has
    // been accepted. The result pairs the number of game data calls with the number of partner
    // calls.
    const auto start = [&](const std::string& tag, server::Reply answer) {
        const support::TestServer server(
            {{"POST", "/gamedata/api/logInstall", [answer](const server::Call&) { return answer; }}});
        Client client(server, storage.path());
        client.scriptDevice(referralDevice(R"("getReferralTag": {"result": ")" + tag + "\"}"));
        ReferralExtension::run("nook");
        client.settle();
        return std::pair(server.calls("/gamedata/").size(), server.calls("/partner/").size());
    };
    // The order matters, since each line shows whether the one before was accepted. A trailing
    // line break or a status of 500 is refused, so the next start sends again. After a plain
    // "true" game data is left alone, and the tag "appebee" then brings in the partner, once.
    EXPECT_THAT(start("other", {"true\n"}), Pair(1, 0));
    EXPECT_THAT(start("other", {.body = "true", .status = 500}), Pair(1, 0));
    EXPECT_THAT(start("other", {"true"}), Pair(1, 0));
    EXPECT_THAT(start("appebee", {"true"}), Pair(0, 1));
    EXPECT_THAT(start("appebee", {"true"}), Pair(0, 0));
}

TEST(Referral, FiveFieldsAreEncodedTwiceAndTheReferralOnce) {
    const support::TestServer server;
    Client client(server);
    // The list from getReferral() alternates keys and values, and "odd" without a value becomes an
    // empty field. The server undoes one encoding, so a field encoded twice still shows one: "d 1"
    // arrives as "d%201", but ref_raw_referrer arrives as it was. A tag of "null" is sent as
    // empty.
    client.scriptDevice(
        referralDevice(R"json("getDeviceID": {"result": "d 1"}, "getPackageName": {"result": "app"},
        "getReferralTag": {"result": "null"}, "getReferral": {"result": ["raw_referrer", "a=(é!)%21", "odd"]})json"));
    ReferralExtension::setLoggingEnabled(true);
    ReferralExtension::run();
    client.settle();
    EXPECT_THAT(server.calls().at(0).fields,
                UnorderedElementsAre(Pair("package_name", "app"), Pair("device_id", "d%201"),
                                     Pair("referral_tag", ""), Pair("referral_data", "a%3D(%C3%A9!)%2521"),
                                     Pair("context", "unknown"), Pair("ref_raw_referrer", "a=(é!)%21"),
                                     Pair("ref_odd", "")));
    EXPECT_EQ(ReferralExtension::getLog(2),
              "Referral tag mismatch:  vs appebee for appebee\nSuccesful storage for qrv");
}

TEST(Referral, AMissingExtensionSendsNothingAndAFailingOneItsStandIns) {
    Client client;
    ReferralExtension::run();
    // Differs from the ID sent below when the extension is there but its calls fail, so the two
    // cases can be told apart.
    EXPECT_EQ(ReferralExtension::getDeviceID(), "x0000000-00000000");
    EXPECT_THAT(client.requests, IsEmpty());

    client.scriptDevice(referralDevice(R"("init": {"error": "x"}, "getDeviceID": {"error": "x"},
        "getPackageName": {"error": "x"}, "getReferralTag": {"error": "x"}, "getReferral": {"result": "no list"})"));
    // Even a failing init does not stop the report. Each failing call is replaced by its own
    // substitute, and a referral that is no list becomes ref_transmitted=false.
    ReferralExtension::run("ark");
    EXPECT_THAT(decodeFields(client.requests.at(0).body.value()),
                IsSupersetOf({Pair("package_name", "unknown(2)"), Pair("device_id", "x100000-00000000"),
                              Pair("referral_tag", "unknown(2)"), Pair("ref_transmitted", "false")}));
}

} // namespace
} // namespace bridges
