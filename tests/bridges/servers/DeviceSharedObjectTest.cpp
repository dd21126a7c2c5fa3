/*
 * Follows a DeviceSharedObject through fetching, merging, timing out and saving. Device::start()
 * prefetches the shared instance and records its synced and offline events and its log lines,
 * which are the main evidence in these tests. Some run against a TestServer in real time; the
 * others set replies with serve() and move the clock with advanceMs(), so that the timeout of
 * about twenty seconds costs no waiting.
 */
#include "bridges/net/DeviceSharedObject.h"
#include "platform/base/Error.h"
#include "platform/storage/Storage.h"
#include "server/support/TestServer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace bridges {
namespace {

using namespace platform;
using namespace testing;
using platform::Value;

constexpr auto address = "https://dso.example/";
const std::string synced(DeviceSharedObject::EVENT_SYNCED);
const std::string offline(DeviceSharedObject::EVENT_OFFLINE);

struct Device : support::Harness {
    explicit Device(support::HarnessOptions options = {.services = {{"dsoBaseURL", address}}})
        : Harness(std::move(options)) {}

    // Handlers are connected after prefetch(), because instance() has to exist first. They are in
    // place before the test next runs the event loop.
    DeviceSharedObject& start(const std::string& id = "tablet", const std::string& context = "nook") {
        DeviceSharedObject::prefetch(id, "my.app", context,
                                     [this](const auto& line) { log.push_back(line); });
        for (const std::string& event : {synced, offline})
            DeviceSharedObject::instance()->on(event).connect(owner(),
                                                              [this, event] { events.push_back(event); });
        return *DeviceSharedObject::instance();
    }

    // Counts all events since the list was last cleared, so hears(2) after hears(1) waits for one
    // more.
    bool hears(std::size_t count) {
        return runUntil([&] { return events.size() == count; });
    }

    std::vector<std::string> events;
    std::vector<std::string> log;
};

std::string replyWithKeys(const std::string& stem, int count) {
    std::string keys;
    // Every key brings a comma in front and substr(1) drops the first, so `count` must be at least
    // 1. A stem "k" with 2 gives {"subObjects":{"k0":1,"k1":1}}.
    for (int index = 0; index < count; ++index)
        keys += ",\"" + stem + std::to_string(index) + "\":1";
    return R"({"subObjects":{)" + keys.substr(1) + "}}";
}

TEST(DeviceObject, KeepsInStepWithTheServerAndOutlastsIt) {
    const support::TemporaryFolder storage;
    {
        // This block ends the server and the first device before the second one starts, so what
        // `later` knows can only come from the storage folder.
        const support::TestServer server;
        Device device({.services = server.services(), .storageFolder = storage.path(), .realNetwork = true});
        DeviceSharedObject& object = device.start();
        ASSERT_TRUE(device.hears(1));
        // Set locally, yet it must not be sent: the body checked below holds optIn and nothing
        // else.
        object.data().set("s:mine", 1);
        object.setProperty("optIn", "true");
        ASSERT_TRUE(device.hears(2));
        EXPECT_THAT(device.events, Each(synced));

        const auto calls = server.calls("/dso/");
        EXPECT_EQ(calls.at(0).method, "GET");
        EXPECT_EQ(calls.at(1).body, R"({"optIn":"true"})");
        for (const server::Call& call : calls)
            EXPECT_THAT(call.headers, IsSupersetOf({Pair("dso-tavi", "tablet"), Pair("dso-package", "my.app"),
                                                    Pair("dso-ctx", "nook")}));
    }
    Device later({.storageFolder = storage.path()});
    DeviceSharedObject& object = later.start();
    EXPECT_EQ(object.data().get("optIn"), "true");
    EXPECT_EQ(object.getServerSetting("server"), "local");
    EXPECT_THAT(object.getPackageNames().asList(), SizeIs(1));
}

TEST(DeviceObject, TheServerWinsWhereItSpeaks) {
    Device device;
    device.serve(address,
                 R"({"subObjects": {"a": "theirs"}, "serverSettings": [], "packageNames": [1, "b"]})");
    DeviceSharedObject& object = device.start();
    // Written before the reply is handled, so the merge meets existing values: "a" is overwritten,
    // "b" stays because the reply does not mention it. Package names are turned into text, and an
    // empty list of settings adds no key.
    object.data() = {{"a", "mine"}, {"b", "mine"}};
    device.advanceMs(30'000);
    EXPECT_EQ(object.data(),
              (ValueMap{{"a", "theirs"}, {"b", "mine"}, {"s:packageNames", ValueList{"1", "b"}}}));

    // This reply has no packageNames, which clears the earlier ones instead of keeping them.
    device.serve(address, R"({"subObjects": {}})");
    object.setDirty("b");
    device.advanceMs(100);
    EXPECT_EQ(object.getPackageNames(), ValueList());
    EXPECT_THAT(device.events, ElementsAre(synced, synced));
}

TEST(DeviceObject, ALateReplyStillCountsAndItGoesOfflineOnlyOnce) {
    Device device;
    // The reply takes 25 seconds. Nothing is heard at 19.9, the timeout makes the object offline
    // by 20.1, and at 25.1 the late reply still brings it back in step.
    device.serve(
        address, [](const Request&) { return Response{.body = R"({"subObjects": {}})"}; }, 25'000);
    DeviceSharedObject& object = device.start();
    device.advanceMs(19'900);
    EXPECT_THAT(device.events, IsEmpty());
    device.advanceMs(200);
    EXPECT_THAT(device.log, Contains("Manual Timeout triggered.  DSO if offline."));
    device.advanceMs(5000);

    // `insecure` selects the security message over the plain I/O one. Both failures are logged,
    // but neither adds a second offline event.
    for (const Response& failure :
         {Response{.error = "cut"}, Response{.error = "forged", .insecure = true}}) {
        device.serve(address, [failure](const Request&) { return failure; });
        EXPECT_TRUE(object.flush());
        device.advanceMs(100);
    }
    EXPECT_THAT(device.log, IsSupersetOf({"DSO: IO Error event:cut", "DSO: Security Error event:forged"}));
    EXPECT_THAT(device.events, ElementsAre(offline, synced));
}

TEST(DeviceObject, AReplyThatCannotBeReadMergesNothing) {
    // Some of these hold valid subObjects beside one bad member, and they must still be refused as
    // a whole. The last two are well formed but too large: a value of 1 << 20 characters, and 5000
    // keys.
    const std::string unreadable[] = {"",
                                      "<html>",
                                      "null",
                                      "[1]",
                                      R"({"subObjects": {"a": 1)",
                                      R"({"subObjects": "a"})",
                                      R"({"subObjects": {"a": 1}, "serverSettings": 5})",
                                      R"({"subObjects": {"a": 1}, "packageNames": {}})",
                                      R"({"subObjects": {"a": ")" + std::string(1 << 20, 'x') + "\"}}",
                                      replyWithKeys("k", 5000)};
    const ValueMap before{{"a", "kept"}, {"s:packageNames", ValueList{"kept"}}};
    const auto eventsAfter = [&](const std::string& reply) {
        Device device;
        device.serve(address, reply);
        DeviceSharedObject& object = device.start();
        object.data() = before;
        // Goes past the timeout, so an object that is still waiting would report itself offline by
        // now.
        device.advanceMs(21'000);
        EXPECT_EQ(object.data(), before);
        EXPECT_FALSE(object.synced);
        return device.events;
    };
    for (const std::string& reply : unreadable)
        EXPECT_THAT(eventsAfter(reply), ElementsAre(offline)) << reply.substr(0, 60);
    // An error reported by the server also merges nothing, but it ends the wait: not even the
    // timeout produces an event.
    EXPECT_THAT(eventsAfter(R"({"error": "busy"})"), IsEmpty());
}

TEST(DeviceObject, RepliesCannotGrowItWithoutEnd) {
    Device device;
    device.serve(address, replyWithKeys("first", 1100));
    DeviceSharedObject& object = device.start();
    // Meant for the second fetch, which setDirty() causes. A reply of 1100 keys is accepted by
    // itself, so it is the total of 2200 that is refused, and then not one of the new keys is
    // kept.
    device.serve(address, replyWithKeys("second", 1100));
    object.setDirty("");
    ASSERT_TRUE(device.hears(2));
    EXPECT_THAT(device.events, ElementsAre(synced, offline));
    EXPECT_FALSE(object.data().has("second0"));
}

TEST(DeviceObject, NoIdentifierReachesAnotherStoreOrAddsAHeader) {
    const support::TestServer server;
    Device device({.services = server.services(), .realNetwork = true});
    // An object with the ID "saves" must not open this store, or it would show the level.
    Storage::current().store("saves").data.set("level", 7);
    for (const char* id : {"", "../../out", "saves", "a\r\nInjected: 1"}) {
        device.events.clear();
        EXPECT_FALSE(device.start(id).data().has("level"));
        ASSERT_TRUE(device.hears(1));
        EXPECT_THAT(device.events, ElementsAre(synced)) << id;
        EXPECT_EQ(server.calls().back().header("injected"), "");
    }
    using Files = std::filesystem::directory_iterator;
    // A default-constructed iterator marks the end, so this counts the entries in the store
    // folder. An ID with "../" in it must not place its file elsewhere.
    EXPECT_EQ(std::distance(Files(device.storageFolder() + "/stores"), Files()), 4);
}

TEST(DeviceObject, TheDesktopAndASecondObjectFetchNothing) {
    Device device;
    DeviceSharedObject& object = device.start("tablet", "desktop");
    EXPECT_TRUE(object.isDsoOffline);
    object.setProperty("a", 1);
    object.close();
    // Built directly and not through prefetch(): it reads what the first object left in storage,
    // but sends no request, although its context is not the desktop.
    EXPECT_EQ(make<DeviceSharedObject>("tablet", "my.app", "nook")->data().get("a"), 1);
    // Long enough for the timeout, which must not run for an object that never fetched.
    device.advanceMs(21'000);
    EXPECT_THAT(device.requests, IsEmpty());
    EXPECT_THAT(device.events, IsEmpty());
    EXPECT_THROW(object.connect(), Error);
}

} // namespace
} // namespace bridges
