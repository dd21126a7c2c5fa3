/*
 * Drives timers, frame callbacks and signals on a simulated clock and checks who is called, in
 * what order and until when. Callbacks leave their trace as letters in one shared string, which
 * the tests compare after moving the clock through the harness. Scheduling alone runs nothing, so
 * a test registers first and advances afterwards.
 */
#include "platform/base/Error.h"
#include "platform/base/Random.h"
#include "platform/events/Schedule.h"
#include "platform/events/Timer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

struct Events : testing::Test {
    support::Harness harness;
    Owner& owner = harness.owner();
    std::string order;

    Task note(char mark) {
        return [this, mark] { order += mark; };
    }
};

TEST_F(Events, TasksRunInTimeOrderAndFramesAtTheStagesRate) {
    afterMs(owner, 30, note('c'));
    afterMs(owner, 10, note('b'));
    afterMs(owner, 30, note('d'));
    // Registered after b, c and d but due at once, so a comes first. Both c and d are due at 30 ms
    // and keep the order they were registered in.
    post(owner, note('a'));
    afterMs(owner, 20, note('x')).cancel();
    EXPECT_EQ(order, "");
    harness.advanceMs(30);
    EXPECT_EQ(order, "abcd");

    int frames = 0;
    harness.stage().setFrameRate(24);
    everyFrame(owner, [&] { ++frames; });
    harness.advanceMs(1000);
    EXPECT_EQ(frames, 24);
}

TEST_F(Events, CallbacksEndWithTheirOwnerAndLetGoOfWhatTheyHold) {
    Signal<> signal;
    const auto held = std::make_shared<int>();
    {
        Owner shortLived;
        everyMs(shortLived, 10, [held, task = note('t')] { task(); });
        everyFrame(shortLived, note('f'));
        signal.connect(shortLived, [held, task = note('s')] { task(); });
    }
    // The count falls back to 1 only if the timer and the signal destroyed their closures, not
    // merely stopped calling them.
    EXPECT_EQ(held.use_count(), 1);
    signal.emit();
    harness.advanceMs(100);
    EXPECT_EQ(order, "");
    EXPECT_EQ(harness.taskCount(), 0u);
}

TEST_F(Events, AnErrorEndsOneListenerOnly) {
    Signal<> signal;
    signal.connect(owner, [] { throw Error("first"); });
    signal.connect(owner, note('a'));
    everyMs(owner, 10, [&] {
        signal.emit();
        throw Error("second");
    });
    // Ticks fall at 10 and 20 ms; the second one shows that throwing does not end the repetition.
    harness.advanceMs(20);
    EXPECT_EQ(order, "aa");
    EXPECT_THAT(harness.takeProblems(), ElementsAre("first", "second", "first", "second"));
}

TEST_F(Events, ListenersMayChangeOrDestroyTheirSignal) {
    auto signal = std::make_unique<Signal<Event&>>();
    Handle doomed;
    signal->connect(owner, [&] {
        order += 'b';
        signal->connect(owner, note('x'));
        doomed.cancel();
        signal.reset();
    });
    // Assigned after the first listener was connected, which works because that listener holds the
    // handle by reference.
    doomed = signal->connect(owner, note('y'));
    signal->connect(owner, [](Event& event) { event.stopImmediatePropagation(); });
    signal->connect(owner, note('z'));
    signal->connect(owner, note('a'), 1);
    Event event;
    signal->emit(event);
    // Priority 1 puts a ahead of b. Left out are x, which joined during the emission, and y, which
    // was cancelled before its turn.
    EXPECT_EQ(order, "ab");
}

TEST_F(Events, AnObjectDroppedDuringAnEventOutlivesThatEvent) {
    struct Witness : Object {
        std::string& order;
        explicit Witness(std::string& order) : order(order) {}
        ~Witness() override { order += 'd'; }
    };
    auto witness = make<Witness>(order);
    const Weak<Witness> weak = witness;
    post(*witness, [&] {
        witness.reset();
        // The weak reference reads empty at once, while the destructor waits for the task to end:
        // "ed", not "de".
        order += weak ? 'x' : 'e';
    });
    harness.advanceMs(1);
    EXPECT_EQ(order, "ed");
}

TEST_F(Events, ATimerCountsStopsAndStartsAFreshInterval) {
    Timer timer(100, 3);
    timer.ticked.connect(owner, note('t'));
    timer.completed.connect(owner, note('c'));
    timer.start();
    harness.advanceMs(190);
    timer.stop();
    timer.start();
    // The stop came 90 ms into the second interval. A resumed interval would tick after 10 ms
    // more; a fresh one needs the full 100. The count does carry over, so two further ticks
    // complete the three.
    harness.advanceMs(90);
    EXPECT_EQ(order, "t");
    harness.advanceMs(1000);
    EXPECT_EQ(order, "tttc");
}

TEST(Random, RepeatsWithItsSeed) {
    const auto draw = [](std::uint64_t seed) {
        const support::Harness harness({.seed = seed});
        return randomUnit();
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

} // namespace
} // namespace platform
