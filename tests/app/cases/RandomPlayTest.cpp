/*
 * Throws weighted random input at each game in turn and checks that leaving it gives back a quiet
 * launcher. One Monkey, seeded by the test's parameter, goes through all the games in a single
 * run, so what one game leaves behind is carried into the next. A visit is an entry, 400 moves and
 * a departure, after which the task count must be back at its first value and no sound may be
 * playing.
 */
#include "app/support/Visitor.h"
#include "framework/menu/CustomButton.h"
#include "framework/menu/Thumbnail.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;

/// Does what no sensible player would. Any crash, leak, uncaught error or dead end fails the test.
class Monkey : public Visitor {
public:
    explicit Monkey(std::uint64_t seed)
        : Visitor({.app = "collection", .settings = {{"spl", "false"}}, .seed = seed}) {}

    void fidget() {
        // The numbers are weights and not percentages: they add up to 82, so a tap on some bitmap
        // makes up 24 of 82 moves on average.
        const std::pair<int, std::function<void()>> habits[] = {
            {8, [this] { tap(anywhere()); }},
            {24, [this] { tap(onSome<Bitmap>()); }},
            {8, [this] { tap(onSome<framework::CustomButton>()); }},
            {3, [this] { tap(onSome<framework::Thumbnail>()); }},
            {6, [this] { drag(onSome<Bitmap>(), anywhere(), 2); }},
            {3, [this] { press(anywhere()); }},
            {3, [this] { release(anywhere()); }},
            {2, [this] { pinch(anywhere(), randomBetween(0.5, 2)); }},
            {2, [this] { pan(anywhere(), anywhere() - anywhere()); }},
            {2,
             [this] {
                 key(std::array{int('1'), int('N'), keys::enter, keys::left}[randomIndex(4)]);
             }},
            {1, [this] { randomIndex(3) ? activate() : deactivate(); }},
            {1,
             [this] {
                 randomIndex(8) ? resizeWindow({randomBetween(0, 1) < 0.5 ? 300.0 : 400.0, 512})
                                : key(keys::back);
             }},
            {12, [this] { advanceFrames(); }},
            {6, [this] { advanceMs(randomBetween(0, 1200)); }},
            {1, [this] { screenshot(); }},
        };
        int lot = 0;
        for (const auto& [weight, habit] : habits)
            lot += weight;
        // A draw of 10 out of 0 to 81 becomes 2 after the first habit and -22 after the second, so
        // the second is performed.
        lot = static_cast<int>(randomIndex(lot));
        for (const auto& [weight, habit] : habits) {
            if ((lot -= weight) < 0)
                return habit();
        }
    }

private:
    static Point anywhere() { return {randomBetween(0, 600), randomBetween(0, 1024)}; }

    template <class T>
    Point onSome() const {
        std::vector<Ref<T>> nodes = findAll<T>(stage());
        // Hidden nodes are dropped before the draw; if none is left, the touch lands anywhere
        // instead.
        std::erase_if(nodes, [](const Ref<T>& node) { return !isShowing(*node); });
        return nodes.empty() ? anywhere() : nodes[randomIndex(nodes.size())]->globalBounds().center();
    }
};

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNothingAndFindsNoDeadEnd) {
    constexpr int movesPerVisit = 400;
    Monkey monkey(GetParam());
    // Taken before the first game is entered, as the measure for tasks that a game fails to end.
    const std::size_t launcherTasks = monkey.taskCount();

    for (const char* game : gameNames) {
        SCOPED_TRACE(game);
        monkey.enter(game);
        for (int move = 0; move < movesPerVisit; ++move) {
            monkey.fidget();
            // A move may have led out of the game; entering it again spends the remaining moves
            // there too.
            if (!monkey.isInGame())
                monkey.enter(game);
        }
        // The last moves may have left the app deactivated, so it is woken before it leaves the
        // game.
        monkey.activate();
        monkey.leave();
        monkey.advanceMs(1000);
        EXPECT_EQ(monkey.taskCount(), launcherTasks);
        EXPECT_EQ(std::ranges::count(monkey.sounds, true, &PlayedSound::playing), 0);
    }
}

/// WYRMHOLLOW_SEEDS asks for a longer hunt.
int seedCount() {
    const char* wanted = std::getenv("WYRMHOLLOW_SEEDS");
    return wanted ? std::atoi(wanted) : 12;
}

// The seeds count up from 0, so the index in a failing test's name is also the seed that replays
// it.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, seedCount()));

} // namespace
