/*
 * Times single frames of menu effects and of transitions, in a harness that draws. Each benchmark
 * fills its stage and starts the animation before the timed loop, whose body does nothing but
 * advance a frame. The registrations at the end choose the effect or transition by its name.
 */
#include "framework/TransitionManager.h"
#include "framework/menu/MenuScreenManager.h"
#include "platform/display/Bitmap.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace framework;
using namespace platform;

/// One frame of a menu effect in full swing, over a background.
void menuEffect(benchmark::State& state, const std::string& effectName) {
    support::Harness harness({.drawFrames = true});
    harness.stage().add<Bitmap>(make<Picture>(600, 1024, opaque(0x203040)));
    const auto menus = harness.stage().add<MenuScreenManager>();
    menus->setXML(XmlElement::parse("<qfGame><menu id='root'><item type='flintEffect' effectName='" +
                                        effectName + "'/></menu></qfGame>",
                                    "menus"));
    menus->renderMenu("root");
    // The effect runs for twelve seconds of harness time first, so that the frames of its start
    // don't enter the mean.
    harness.advanceMs(12'000);
    for ([[maybe_unused]] auto round : state)
        harness.advanceFrames();
}

/// The mean frame of a transition that is played again and again.
void transition(benchmark::State& state, const std::string& name) {
    support::Harness harness({.drawFrames = true});
    const auto manager = harness.stage().add<TransitionManager>(0, 0, 600, 1024);
    manager->currentTransition = name;
    // The defaulted event parameter lets one lambda serve both as the completion handler and as
    // the plain call that starts the first run.
    const auto play = [&](const Event* = nullptr) {
        manager->doTransition(make<Picture>(600, 1024, opaque(0x203040)),
                              make<Picture>(600, 1024, opaque(0x806040)));
    };
    // Each completion starts the next run, so the timed loop doesn't go on over a finished
    // transition. For the page turn, 206 iterations at 103 frames a turn make two whole runs.
    manager->addCompleteHandler(harness.owner(), play);
    play();
    for ([[maybe_unused]] auto round : state)
        harness.advanceFrames();
}

BENCHMARK_CAPTURE(menuEffect, , "snow")->Name("frame/snow")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(menuEffect, , "smoke")->Name("frame/smoke")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(menuEffect, , "fire")->Name("frame/fire")->Unit(benchmark::kMicrosecond);
// Whole turns, of 103 frames each.
BENCHMARK_CAPTURE(transition, , "pageTurn")
    ->Name("frame/pageTurn")
    ->Iterations(206)
    ->Unit(benchmark::kMicrosecond);

} // namespace
