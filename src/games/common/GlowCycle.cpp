/*
 * Resets a node's glow and tint, then chains a darkening and a brightening tween that repeat for
 * ever.
 */
#include "games/common/GlowCycle.h"

namespace games {

using namespace platform;

namespace {

constexpr double whitening = 0.5;

} // namespace

Tween GlowCycle::start(Node& node, double delay) const {
    Filters filters = node.filters();
    // Removes the glow of an earlier start, so that glows do not pile up; filters of other kinds
    // stay.
    std::erase_if(filters, [](const Filter& filter) { return std::holds_alternative<GlowFilter>(filter); });
    filters.push_back(bright);
    node.setFilters(std::move(filters));
    node.setColorTransform({});

    Tween cycle = tween(node, darkening).delay(delay).glow(dark);
    return cycle.then(brightening).delay(rest).glow(bright).tint(white, whitening).repeat(Tween::forever);
}

} // namespace games
