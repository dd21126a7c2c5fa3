/*
 * Plays three mahjong levels on a scripted device and checks which advert network is called as
 * each one ends. The device script and the served weights are set up with the visitor; finishLevel
 * then scores until the board is empty, taps on and waits for the next deal. Calls to an extension
 * add up over the run, so the last expectation still begins with the init call.
 */
#include "app/support/Visitor.h"
#include "games/mahjong/MahjongBoard.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;

constexpr auto admob = "com.quillfen.admob";
constexpr auto chartboost = "com.quillfen.chartboost";
constexpr double dealMs = 1000;

/// A store build with two networks, of which only the second fills. The first request of a run is skipped.
Visitor inStore() {
    return Visitor({.app = "collection",
                    .settings = {{"ctx", "amazon"},
                                 {"qui", "true"},
                                 {"gsa", "true"},
                                 {"adm", "unit"},
                                 {"cbi", "app"},
                                 {"cbs", "signature"}},
                    .services = {{"gameDataBaseURL", "https://data.example/"}}},
                   [](Visitor& visitor) {
                       // Admob answers a load with a no-fill failure; chartboost has no scripted
                       // event at all.
                       visitor.scriptDevice(R"({"com.quillfen.chartboost": {}, "com.quillfen.admob": {
                           "loadInterstitial": {"events": [{"code": "FAILED_TO_RECEIVE_AD", "level": "noFill"}]}}})");
                       // The service names admob, the network that cannot fill, so the advert has
                       // to come from the other one.
                       visitor.serve("https://data.example/api/network",
                                     R"({"network": "admob", "defaultNetworkWeights": [
                                         {"network": "admob", "weight": 1}, {"network": "chartboost", "weight": 1}]})");
                   });
}

/// -1 while no board is on the stage.
long tilesLeft(Visitor& visitor) {
    const auto boards = findAll<games::MahjongBoard>(visitor.stage());
    return boards.empty() ? -1 : static_cast<long>(boards[0]->placedTiles().size());
}

void finishLevel(Visitor& visitor) {
    // A missing board counts as -1 and ends the loop just as an empty one does.
    while (tilesLeft(visitor) > 0)
        visitor.scorePoint("mahjong");
    ASSERT_TRUE(visitor.runUntil([&] { return visitor.findText("Tap to Advance") != nullptr; }));
    visitor.tap(*visitor.findText("Tap to Advance"));
    // Tiles alone are not enough: the level may still be loading while its board is already on the
    // stage.
    ASSERT_TRUE(visitor.runUntil(
        [&] { return tilesLeft(visitor) > 0 && visitor.variable("loadingNextLevel") != "true"; }));
    // The new board deals itself before it takes a move.
    visitor.advanceMs(dealMs);
}

} // namespace

TEST(AdvertsInPlay, EveryThirdLevelEndsWithAnInterstitialFromTheNetworkThatFills) {
    Visitor visitor = inStore();
    visitor.enter("mahjong");
    visitor.startLevel("mahjong");
    for (int level = 1; level <= 2; ++level) {
        finishLevel(visitor);
        EXPECT_THAT(visitor.callsTo(admob), ElementsAre("isSupported()", "init(unit)")) << level;
        EXPECT_THAT(visitor.callsTo(chartboost), ElementsAre("init(app,signature)")) << level;
    }
    finishLevel(visitor);
    EXPECT_THAT(visitor.callsTo(chartboost), ElementsAre("init(app,signature)", "showInterstitial()"));
    EXPECT_THAT(visitor.debugLog, Contains("ShowAd Request. Ad Number:1"));
    // Turning to chartboost belongs to the same advert, so it must not be counted as a second
    // request.
    EXPECT_THAT(visitor.debugLog, Not(Contains(HasSubstr("Ad Number:2"))));
}
