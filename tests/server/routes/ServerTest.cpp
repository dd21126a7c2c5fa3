/*
 * Tests the local server over real sockets, from file listings and pages to coins and refused
 * requests. Each test gets a new folder for daily levels, a server that reads it and a harness
 * with real networking. A request goes through `get` or `json` to `send`, which runs the harness's
 * loop until the reply is there. What the server noted of the calls is then read back from
 * `local`.
 */
#include "platform/base/Error.h"
#include "platform/storage/Files.h"
#include "server/support/TestServer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using namespace platform;
using namespace testing;
using platform::Value;

struct Server : Test {
    // The order of these three counts: `local` is given a path inside `folder`, so the folder must
    // be made first and removed last.
    support::TemporaryFolder folder;
    support::TestServer local{{}, {.dailyLevels = folder / "levels"}};
    support::Harness app{{.realNetwork = true}};

    // Turns the asynchronous fetch into a plain call. If `runUntil` gives up before a reply has
    // come, `value()` throws and the test fails there.
    Response send(Request request) {
        std::optional<Response> response;
        fetch(app.owner(), std::move(request), [&](const Response& reply) { response = reply; });
        app.runUntil([&] { return response.has_value(); });
        return response.value();
    }
    Response get(const std::string& path) { return send({local.url(path)}); }
    Value json(const std::string& path) { return parseJson(get(path).body).value(); }
};

TEST_F(Server, ListsAndServesDailyLevels) {
    // The "&" must be escaped in the listing, or the XML would not parse back to this name. The
    // expected MD5 and size are those of the three bytes "abc".
    writeFile(folder / "levels/lnf/a&b.xml", "abc");
    // Only files directly in the folder are listed, so this one must not raise the count above
    // one.
    writeFile(folder / "levels/lnf/below/unlisted", "");
    const auto files = XmlElement::parse(get("/gamedata/daily_level/lnf/").body, "list").children("file");
    ASSERT_THAT(files, SizeIs(1));
    EXPECT_THAT(files[0].attributes(),
                ElementsAre(Pair("name", "a&b.xml"), Pair("md5", "900150983cd24fb0d6963f7d28e17f72"),
                            Pair("size", "3")));
    // The query plays no part in finding the file.
    EXPECT_EQ(get("/gamedata/daily_level/lnf/a&b.xml?0.25").body, "abc");
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_THAT(XmlElement::parse(get("/gamedata/daily_level/other/").body, "list").children(), IsEmpty());
}

TEST_F(Server, ServesNothingOutsideItsFolders) {
    writeFile(folder / "secret", "kept");
    writeFile(folder / "levels/lnf/level", "");
    // Both links lie inside the served folder but lead out of it, so a check of the path's text
    // alone would let them through.
    std::filesystem::create_symlink(folder / "secret", folder / "levels/lnf/link");
    std::filesystem::create_directory_symlink(folder.path(), folder / "levels/out");
    // Each name is another way to ask for what is not served: encoded slashes and dots, an
    // absolute path, the two links, a zero byte behind the name of a file that exists, a folder
    // without its final slash, and a name too long for common file systems.
    for (const std::string& name :
         std::vector<std::string>{"..%2Fsecret", "lnf/%2E%2E%2F%2E%2E%2Fsecret", folder / "secret",
                                  "lnf/link", "out/secret", "lnf/level%00", "lnf", std::string(4000, 'x')})
        EXPECT_EQ(get("/gamedata/daily_level/" + name).status, 404) << name;
    // Listings must not give away such names either, not even that of the link that lies in "lnf/"
    // itself.
    for (const char* key : {"..%2F", "out/", "lnf/"})
        EXPECT_THAT(get(std::string("/gamedata/daily_level/") + key).body,
                    Not(AnyOf(HasSubstr("secret"), HasSubstr("link"))));
    EXPECT_EQ(get("/web/..%2Fapps/storefront/services.json").status, 404);
}

TEST_F(Server, AnswersThePagesAndTheAdvertRequests) {
    // The encoded "<script>" must come back escaped, and no "{{" of a template may be left in the
    // page.
    for (const char* path :
         {"/moregames/v/2/%3Cscript%3E/my.app/", "/moregames/v/2/%3Cscript%3E/my.app/acme/",
          "/gamedata/newsfeed/%3Cscript%3E/any"})
        EXPECT_THAT(get(path).body,
                    AllOf(HasSubstr("</html>"), Not(HasSubstr("{{")), Not(HasSubstr("<script"))))
            << path;
    // `%22` is a quotation mark, which would end an attribute early if it were copied into the XML
    // as it is.
    EXPECT_EQ(XmlElement::parse(get("/web/selector/ads/?d=amazon&g=a%22b").body, "feed").name(), "adverts");
    EXPECT_TRUE(json("/gamedata/api/network?c=ark&o=portrait&p=a&d=b")["defaultNetworkWeights"].isList());
    EXPECT_THAT(json("/gamedata/api/getRewardedAdOrder").asList(), Not(IsEmpty()));
    EXPECT_TRUE(get("/web/style.css").ok());
}

TEST_F(Server, CoinsNeedTheDevicesOwnTokenWhichNoLineShows) {
    const std::string token = json("/coins/api/loginFromDevice?device=a")["auth_hash"].toText();
    // Device b must be known as well, so that its refusal below is due to the foreign token and
    // not to a missing login.
    json("/coins/api/loginFromDevice?device=b");
    const std::string order = "&currency=coins&amount=5&app_id=x";
    for (const std::string name :
         {"balance", "grantCurrency", "spendCurrency", "getInstalledApps", "grantAppInstall"}) {
        // First the right device without a token, then device b with the token of device a.
        for (const std::string& who : {std::string("?device=a"), "?device=b&auth=" + token})
            EXPECT_EQ(json("/coins/api/" + name + who + order)["error"], "not logged in") << name << who;
    }

    const std::string owner = "?device=a&auth=" + token;
    // The last amount, 1, is well formed, but nothing has been granted yet, so it must fail too.
    // This has to stay ahead of the grant below.
    for (const char* amount : {"-5", "0", "0.5", "NaN", "1e30", "1"})
        EXPECT_TRUE(
            json("/coins/api/spendCurrency" + owner + "&currency=coins&amount=" + amount)["error"].isText());
    // The same install is reported twice. The balance must be 100 after both, whatever the 5 in
    // `order` says.
    json("/coins/api/grantAppInstall" + owner + order);
    EXPECT_EQ(json("/coins/api/grantAppInstall" + owner + order)["balance"].asList().at(0)["amount"], 100);

    get("/two%0Alines?a=%0A");
    // The token went out in many of these calls, and the last one has line breaks in its path and
    // query. Each description must hide the first and stay on one line.
    for (const Call& call : local.calls())
        EXPECT_THAT(call.describe(), Not(AnyOf(HasSubstr(token), HasSubstr("\n"))));
}

TEST_F(Server, TurnsDownBadRequestsAndSeesEachOnce) {
    EXPECT_TRUE(json("/gamedata/api/logStat?game_id=a").asMap().has("error"));
    EXPECT_EQ(send(Request::postForm(local.url("/gamedata/api/logInstall"), {{"a", "b"}})).body, "false");
    EXPECT_EQ(send(Request::postJson(local.url("/dso/"), "[")).status, 400);
    // Two MiB of spaces before "{}" are still valid JSON, so only the size can be the reason to
    // refuse it.
    EXPECT_FALSE(send(Request::postJson(local.url("/dso/"), std::string(2 << 20, ' ') + "{}")).ok());
    EXPECT_EQ(get("/nowhere").status, 404);
    // Five requests were sent above, and the refused ones count like the others.
    EXPECT_THAT(local.calls(), SizeIs(5));
}

TEST_F(Server, DoesNotShareItsPort) {
    // The port is what follows the last ":" of the origin, so an origin ending in ":49152" gives
    // 49152. A second server on it must throw.
    EXPECT_THROW(LocalServer({}, std::stoi(split(local.url(""), ":").back()), {}), Error);
}

} // namespace
} // namespace server
