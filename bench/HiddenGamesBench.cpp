#include "games/hidden/support/Searcher.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace platform;
using support::Searcher;

/// The night market, which has the most objects.
constexpr int busiestLevel = 3;
constexpr Point sceneCenter{300, 410};

/// Where a finger that circles the origin is after that many frames.
Point circling(int frame, double radius) {
    const double angle = frame / 20.0;
    return Point{std::cos(angle), std::sin(angle)} * radius;
}

/// The scene zoomed and panning, with a hint pulsing.
void hiddenObjectFrame(benchmark::State& state) {
    Searcher player({.app = "hidden-object", .drawFrames = true});
    player.host.set("casualMode", "true");
    player.play("interface_picture", busiestLevel);
    player.harness.pinch(sceneCenter, 1.7);
    player.host.doAction("showHint");
    int frame = 0;
    for (auto _ : state) {
        player.harness.pan(sceneCenter, circling(++frame, 4));
        player.harness.advanceFrames();
    }
}

/// The lens moving.
void detectiveFrame(benchmark::State& state) {
    Searcher player({.app = "hidden-detective", .drawFrames = true});
    player.play("detective", busiestLevel);
    player.harness.press(sceneCenter);
    player.harness.advanceMs(600);
    int frame = 0;
    for (auto _ : state) {
        player.harness.moveTo(sceneCenter + circling(++frame, 180));
        player.harness.advanceFrames();
    }
}

/// From the action to the level's first frame, with a scene other than the last, so that its pictures have to
/// be decoded. The detective's level has the pixelated cover.
void levelStart(benchmark::State& state, const char* app, const char* menu) {
    constexpr int sceneCount = 8;
    Searcher player({.app = app, .drawFrames = true});
    int level = 0;
    for (auto _ : state)
        player.play(menu, ++level % sceneCount);
}

BENCHMARK(hiddenObjectFrame)->Name("frame/hiddenObject")->Unit(benchmark::kMicrosecond);
BENCHMARK(detectiveFrame)->Name("frame/detective")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(levelStart, , "hidden-object", "interface_picture")
    ->Name("level/hiddenObject")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(levelStart, , "hidden-detective", "detective")
    ->Name("level/detective")
    ->Unit(benchmark::kMicrosecond);

} // namespace
