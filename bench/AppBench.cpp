#include "app/support/Visitor.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace platform;
using namespace support;

double heapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// One trip from the launcher into a level and back. `grownKiB` is what fifty of them add to the heap, once
/// each game has been seen twice.
void trips(benchmark::State& state) {
    Visitor visitor({.app = "collection", .drawFrames = true});
    std::size_t count = 0;
    const auto makeTrip = [&] {
        const char* game = gameNames[count++ % gameNames.size()];
        visitor.enter(game);
        visitor.startLevel(game);
        visitor.leave();
        visitor.forgetRecords();
    };
    while (count < 2 * gameNames.size())
        makeTrip();

    const double before = heapKiB();
    for ([[maybe_unused]] auto round : state)
        makeTrip();
    state.counters["grownKiB"] = heapKiB() - before;
}
BENCHMARK(trips)->Name("app/trips")->Iterations(50)->Unit(benchmark::kMillisecond);

/// The whole of a first level, drawn into a window of twice the authored size.
void doubleSize(benchmark::State& state, const char* game) {
    Visitor visitor({.app = "collection", .drawFrames = true});
    visitor.enter(game);
    visitor.startLevel(game);
    visitor.resizeWindow({1200, 2048});
    visitor.advanceFrames();
    for ([[maybe_unused]] auto round : state) {
        visitor.stage().setBackgroundColor(black);
        visitor.advanceFrames();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const char* game : gameNames)
        benchmark::RegisterBenchmark((std::string("doubleSize/") + game).c_str(), doubleSize, game)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
