#include "platform/modules/MovieTrack.h"

#include "platform/base/Numbers.h"

#include <cmath>

namespace platform {
namespace {

constexpr std::pair<std::string_view, void (Node::*)(double)> properties[] = {
    {"x", &Node::setX},
    {"y", &Node::setY},
    {"scaleX", &Node::setScaleX},
    {"scaleY", &Node::setScaleY},
    {"rotation", &Node::setRotation},
    {"alpha", &Node::setAlpha},
};

} // namespace

MovieTrack::MovieTrack(Node& child, const XmlElement& description) : node(&child) {
    if (description.has("frames")) {
        for (const std::string& frame : split(description.attribute("frames"), ","))
            shownOn.push_back(toInt(parseNumber(frame)));
    }
    for (const auto& [attribute, set] : properties) {
        Curve curve{set, {}};
        for (const XmlElement& key : description.children("key")) {
            if (key.has(attribute) && std::isfinite(key.number("frame")))
                curve.keys.push_back({key.number("frame"), key.number(attribute),
                                      parseEase(key.attribute("ease")).value_or(Ease::Linear)});
        }
        std::ranges::stable_sort(curve.keys, {}, &Key::frame);
        if (!curve.keys.empty())
            curves.push_back(std::move(curve));
    }
}

void MovieTrack::place(Node& node, const XmlElement& description) {
    for (const auto& [attribute, set] : properties)
        (node.*set)(description.number(attribute, notANumber));
}

void MovieTrack::show(int frame) const {
    if (!node)
        return;
    if (!shownOn.empty())
        node->setVisible(std::ranges::count(shownOn, frame) > 0);
    for (const Curve& curve : curves)
        (*node.*curve.set)(curve.valueAt(frame));
}

double MovieTrack::Curve::valueAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return mix(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

} // namespace platform
