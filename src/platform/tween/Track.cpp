/*
 * Builds the tracks that move a node's properties, in two stages. A factory fixes the property and
 * the target; the track's begin function later reads the starting value from the node and returns
 * a mover that holds both ends. The mover computes the value afresh from these ends for each
 * ratio, so it can be called in any order, forwards or backwards, without errors adding up.
 * Filters are read and replaced as a whole list, because a node takes them only that way here.
 */
#include "platform/tween/Track.h"

#include "platform/base/Numbers.h"

namespace platform {
namespace {

struct Accessors {
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// In the order of `NodeProperty`.
constexpr std::array<Accessors, 8> numbers{{
    {&Node::x, &Node::setX},
    {&Node::y, &Node::setY},
    {&Node::scaleX, &Node::setScaleX},
    {&Node::scaleY, &Node::setScaleY},
    {&Node::rotation, &Node::setRotation},
    {&Node::rotationX, &Node::setRotationX},
    {&Node::rotationY, &Node::setRotationY},
    {&Node::alpha, &Node::setAlpha},
}};

template <class F>
F firstFilter(const Node& node, const F& fallback) {
    // Only the first filter of the kind is looked at, the same one that putFilter() replaces. The
    // result is a copy, so a mover keeps no reference into the node's list.
    const auto found = std::ranges::find_if(
        node.filters(), [](const Filter& each) { return std::holds_alternative<F>(each); });
    return found == node.filters().end() ? fallback : std::get<F>(*found);
}

/// Replaces or adds the node's first filter of that kind; one without effect is removed, for it costs a
/// layer.
template <class F>
void putFilter(Node& node, const F& filter, bool hasEffect) {
    Filters filters = node.filters();
    auto place =
        std::ranges::find_if(filters, [](const Filter& each) { return std::holds_alternative<F>(each); });
    // Erasing yields the position after the old filter, and inserting there restores its place:
    // [A, glow, B] becomes [A, B] with the place at B, then [A, glow, B] again. Without an old
    // filter the place is the end.
    if (place != filters.end())
        place = filters.erase(place);
    if (hasEffect)
        filters.insert(place, filter);
    node.setFilters(std::move(filters));
}

// Quality is not mixed but taken from the target at every ratio.
GlowFilter mixGlows(const GlowFilter& from, const GlowFilter& to, double ratio) {
    return {mixColors(from.color, to.color, ratio), mix(from.alpha, to.alpha, ratio),
            mix(from.blurX, to.blurX, ratio),       mix(from.blurY, to.blurY, ratio),
            mix(from.strength, to.strength, ratio), to.quality};
}

} // namespace

Track Track::number(NodeProperty property, double target) {
    // Properties after Alpha have no accessors here, and at() throws for them.
    const Accessors accessors = numbers.at(static_cast<std::size_t>(property));
    return {property, [=](const Node& start) -> Mover {
                return [=, from = (start.*accessors.get)()](Node& node, double ratio) {
                    (node.*accessors.set)(mix(from, target, ratio));
                };
            }};
}

Track Track::tint(const ColorTransform& target) {
    return {NodeProperty::Tint, [=](const Node& start) -> Mover {
                return [=, from = start.colorTransform()](Node& node, double ratio) {
                    node.setColorTransform(mix(from, target, ratio));
                };
            }};
}

Track Track::glow(const GlowFilter& target) {
    // The start for a node without a glow. Colour and strength are already the target's, so only
    // alpha and blur grow from 0.
    const GlowFilter nothing{target.color, 0, 0, 0, target.strength, target.quality};
    return {NodeProperty::Glow, [=](const Node& start) -> Mover {
                return [=, from = firstFilter(start, nothing)](Node& node, double ratio) {
                    const GlowFilter glow = mixGlows(from, target, ratio);
                    // Once alpha has reached 0 the glow leaves the node's list, and a later call
                    // with a visible one adds it again.
                    putFilter(node, glow, glow.alpha > 0);
                };
            }};
}

Track Track::colorMatrix(const ColorMatrixFilter& target) {
    return {NodeProperty::ColorMatrix, [=](const Node& start) -> Mover {
                return [=, from = firstFilter(start, ColorMatrixFilter{})](Node& node, double ratio) {
                    ColorMatrixFilter filter;
                    for (std::size_t index = 0; index < filter.matrix.size(); ++index)
                        filter.matrix[index] = mix(from.matrix[index], target.matrix[index], ratio);
                    // A default filter is the neutral one, so a matrix that has come back to it is
                    // removed.
                    putFilter(node, filter, filter != ColorMatrixFilter{});
                };
            }};
}

} // namespace platform
