#include "games/support/PlayedGame.h"

#include <benchmark/benchmark.h>

namespace {

/// One frame of the last level's 210 tiles gliding in, averaged over the whole deal.
void mahjongDeal(benchmark::State& state) {
    constexpr int framesBeforeDeal = 30;
    constexpr int framesOfDeal = 300;
    support::PlayedGame game({.app = "mahjong", .drawFrames = true});
    game.press("Play");
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        if (frame++ % framesOfDeal == 0) {
            state.PauseTiming();
            game.startLevel(32);
            game.harness.advanceFrames(framesBeforeDeal);
            state.ResumeTiming();
        }
        game.harness.advanceFrames();
    }
}

/// One frame of twelve flashing objects, once all of them have begun.
void memoryFlashing(benchmark::State& state) {
    constexpr double cycleMs = 2500;
    support::PlayedGame game({.app = "memory", .drawFrames = true});
    game.press("Play");
    game.host.doAction("newGame;setVar,itemsToMemorizePerLevel,12;setScene,0");
    game.harness.advanceMs(cycleMs);
    for ([[maybe_unused]] auto round : state)
        game.harness.advanceFrames();
}

BENCHMARK(mahjongDeal)->Name("frame/mahjong")->Iterations(900)->Unit(benchmark::kMicrosecond);
BENCHMARK(memoryFlashing)->Name("frame/memory")->Unit(benchmark::kMicrosecond);

} // namespace
