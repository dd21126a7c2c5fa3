/*
 * Measures a menu whose items are bound to game variables, first while nothing changes and then
 * while it is rebuilt again and again. Both benchmarks take the screen from one builder, which
 * sets variables and parses the XML but leaves the rendering to its caller. The idle case also
 * counts text layouts and damaged frames, which show whether an unchanged screen causes work.
 */
#include "framework/GameState.h"
#include "framework/menu/MenuScreenManager.h"
#include "platform/text/Fonts.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

using namespace framework;
using namespace platform;

// Ten rows of five items make the 50 items. The same number serves as the value of the variables,
// and it lies within the bar's maximum of 180.
constexpr int rows = 10;

/// Five kinds of item that are bound to variables.
constexpr const char* row = R"(
    <item type="indicator" medium="text" text="Score: {{score}} on level {{displayPageNumber}}" y="{0}"
          fontsize="20" width="110" height="40"><filter type="dropShadow"/></item>
    <item type="button" medium="text" text="Hints: {{hintsLeft}}" enableVar="hintAvailable" x="120" y="{0}"
          fontsize="20" width="110" height="40"/>
    <item type="stateButton" medium="text" varName="soundsOn" trueStateText="Sounds: On" x="240" y="{0}"
          fontsize="20" width="110" height="40"/>
    <item type="bar" varName="timeLeft" maxValue="180" color="0xf6610f" x="360" y="{0}" width="110" height="40"/>
    <item type="static" medium="rectFilled" visibleVar="!gamePaused" x="480" y="{0}" width="110" height="40"/>)";

// The manager comes back unrendered, so that one caller can render before its timing and the other
// within it.
Ref<MenuScreenManager> menusOn(Stage& stage) {
    constexpr int rowHeight = 100;
    std::string items;
    // Only {0} is filled in, with the row's y: index 3 gives 300. The doubled braces come out of
    // the formatter as single ones, so the menu receives {score}.
    for (int index = 0; index < rows; ++index)
        items += fmt::format(row, index * rowHeight);
    for (const char* variable : {"score", "displayPageNumber", "hintsLeft", "timeLeft"})
        GameState::set(variable, rows);

    auto menus = stage.add<MenuScreenManager>();
    menus->setXML(XmlElement::parse(R"(<qfGame><menu id="root">)" + items + "</menu></qfGame>", "menus"));
    return menus;
}

/// One frame of an unchanged screen of 50 bound items. Both counters should stay at 0.
void idleMenu(benchmark::State& state) {
    support::Harness harness({.drawFrames = true});
    menusOn(harness.stage())->renderMenu("root");
    // The first drawing has to be over before the counts below are taken, or it would show up as
    // idle work.
    harness.advanceFrames(2);
    const std::size_t layouts = textLayoutCount();
    const std::size_t drawn = harness.damagedFrames();
    for (auto _ : state)
        harness.advanceFrames();
    // Both are totals for the whole run and not means, so even one stray layout or drawing stays
    // visible however many frames were timed.
    state.counters["layouts"] = double(textLayoutCount() - layouts);
    state.counters["drawn"] = double(harness.damagedFrames() - drawn);
}

/// Building that screen and drawing it for the first time.
void showMenu(benchmark::State& state) {
    support::Harness harness({.drawFrames = true});
    const auto menus = menusOn(harness.stage());
    for (auto _ : state) {
        // Rendering the same menu again is part of the timing, together with the frame that draws
        // it.
        menus->renderMenu("root");
        harness.advanceFrames();
    }
}

BENCHMARK(idleMenu)->Name("frame/idleMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK(showMenu)->Name("menu/show")->Unit(benchmark::kMicrosecond);

} // namespace
