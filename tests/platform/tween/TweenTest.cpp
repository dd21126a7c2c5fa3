/*
 * Runs tweens on a container against the harness's clock and checks values at chosen moments. Each
 * test starts one or more tweens, advances the time in steps and reads the node between them. The
 * fixture's counter is shared by the completion callbacks, so one number tells how many ended
 * properly and how many were cut short.
 */
#include "platform/tween/Tween.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Tweens : testing::Test {
    support::Harness harness;
    Owner& owner = harness.owner();
    Ref<Container> node = make<Container>();
    int completions = 0;
    Task count = [this] { ++completions; };
};

TEST(Ease, CurvesAtAQuarterOfTheirTime) {
    const std::pair<const char*, double> cases[] = {
        {"linear", 0.25},      {"quadIn", 0.0625},  {"cubicOut", 0.5781}, {"strongOut", 0.7627},
        {"sineInOut", 0.1464}, {"expoOut", 0.8232}, {"backIn", -0.0641}};
    // The expected values follow from the curves at a quarter of the time: quadIn gives 0.25
    // squared, or 0.0625, and cubicOut gives 1 - 0.75 cubed, or 0.5781. backIn is negative because
    // it first pulls away from its goal.
    for (const auto& [name, value] : cases)
        EXPECT_NEAR(eased(*parseEase(name), 0.25), value, 1e-4) << name;
    EXPECT_EQ(parseEase("sineOut"), Ease::SineOut);
}

TEST_F(Tweens, TakeTheirStartAfterTheDelayAndEndExactly) {
    tween(*node, 1).x(100).delay(0.5).ease(Ease::Linear).onComplete(owner, count);
    harness.advanceMs(400);
    // The tween is still waiting at 400 ms, so this 50 becomes its start. At 1000 ms it has run
    // for half its second: 50 + 0.5 * 50 = 75.
    node->setX(50);
    harness.advanceMs(600);
    EXPECT_NEAR(node->x(), 75, 0.01);
    harness.advanceMs(500);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(completions, 1);
    harness.advanceFrames();
    EXPECT_EQ(harness.taskCount(), 0u);
}

TEST_F(Tweens, ANewerTweenTakesOverItsProperties) {
    tween(*node, 1).x(100).y(100).onComplete(owner, count);
    // The later tween takes over alpha, the only property here, so this one must end without
    // completing. The first tween loses x but still has y to finish, which gives the single
    // completion.
    tween(*node, 1).alpha(0).onComplete(owner, [] { FAIL(); });
    harness.advanceMs(100);
    tween(*node, 0.1).x(-5).alpha(1);
    harness.advanceMs(1000);
    EXPECT_EQ(node->position(), (Point{-5, 100}));
    EXPECT_EQ(node->alpha(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EachRepeatOfATimelineStartsFromTheFirstValues) {
    node->setFilters({GlowFilter{.color = white}});
    tween(*node, 1)
        .glow({.color = black})
        .then(0.5)
        .tint(white, 0.5)
        .onStepEnd(owner, count)
        .repeat(2)
        .onComplete(owner, count);
    // One pass lasts 1.5 s, so 1400 ms falls in the tint step, with the glow already black. At
    // 1500 ms the second pass begins, and both properties must be back at their first values.
    harness.advanceMs(1400);
    EXPECT_EQ(std::get<GlowFilter>(node->filters().at(0)).color, black);
    EXPECT_NE(node->colorTransform(), ColorTransform{});
    harness.advanceMs(100);
    EXPECT_EQ(std::get<GlowFilter>(node->filters().at(0)).color, white);
    EXPECT_EQ(node->colorTransform(), ColorTransform{});
    harness.advanceMs(3000);
    EXPECT_EQ(node->colorTransform(), ColorTransform::tint(white, 0.5));
    // Two repeats make three passes, each with one step end, and the whole timeline completes
    // once: 3 + 1 = 4.
    EXPECT_EQ(completions, 4);
}

TEST_F(Tweens, YoyoRunsBackAndANeutralColourMatrixGoes) {
    tween(*node, 1).x(100).adjustColor({.saturation = 0}).ease(Ease::Linear).repeat(1).yoyo();
    // The way back starts at 1000 ms, so 250 ms later x has fallen from 100 to 75.
    harness.advanceMs(1250);
    EXPECT_NEAR(node->x(), 75, 0.01);
    EXPECT_EQ(node->filters().size(), 1u);
    harness.advanceMs(800);
    EXPECT_EQ(node->x(), 0);
    // Back at full saturation the colour matrix would change nothing, so the filter is taken off
    // instead of being left in place.
    EXPECT_TRUE(node->filters().empty());
}

TEST_F(Tweens, PauseHoldsWhatRunsButNotWhatStartsLater) {
    double number = 0;
    tweenNumber(owner, 1, 10, 20, [&](double value) { number = value; });
    harness.advanceMs(500);
    pauseAllTweens();
    // Made after the pause, this call still runs, while the number stays at 15. The 5 s spent
    // paused do not count: 250 ms after resuming it is at 17.5.
    delayedCall(owner, 1, count);
    harness.advanceMs(5000);
    EXPECT_NEAR(number, 15, 0.01);
    EXPECT_EQ(completions, 1);
    resumeAllTweens();
    harness.advanceMs(250);
    EXPECT_NEAR(number, 17.5, 0.01);
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrOrphaned) {
    auto doomed = make<Container>();
    tween(*doomed, 1).x(1).onComplete(owner, count);
    tween(*node, 1).x(1).onComplete(owner, count);
    // Destroying the target ends its tween, which must neither touch the node again nor complete.
    doomed.reset();
    killTweensOf(*node);
    // Both calls are due at the same moment. The first one made runs first and must stop the
    // second before it counts.
    delayedCall(owner, 1, [] { killAllTweens(); });
    delayedCall(owner, 1, count);
    harness.advanceMs(2000);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace platform
