/*
 * Builds a drop shadow in layers: fixed defaults, then the filter's own attributes, then those for
 * the pointer being over, then each modifier whose variable matches. A later layer replaces just
 * the attributes that it names. Nothing is kept between calls, so a changed variable shows only
 * when the filter is built again.
 */
#include "framework/menu/ItemFilters.h"

#include "framework/GameState.h"
#include "framework/core/Utility.h"

namespace framework {

using namespace platform;

namespace {

constexpr DropShadowFilter defaultShadow{.color = black,
                                         .alpha = 1,
                                         .blurX = 5,
                                         .blurY = 5,
                                         .strength = 2,
                                         .quality = 3,
                                         .distance = 0,
                                         .angle = 45};

constexpr std::pair<const char*, double DropShadowFilter::*> numbers[] = {
    {"angle", &DropShadowFilter::angle},       {"alpha", &DropShadowFilter::alpha},
    {"blurX", &DropShadowFilter::blurX},       {"blurY", &DropShadowFilter::blurY},
    {"distance", &DropShadowFilter::distance}, {"strength", &DropShadowFilter::strength}};

// The present value serves as the fallback, which is what makes layering work: with angle 90 on
// the filter and only alpha 0.5 in the next layer, the shadow keeps angle 90.
void takeAttributes(DropShadowFilter& shadow, const XmlElement& element) {
    if (const auto color = element.findAttribute("color"))
        shadow.color = parseColor(Utility::replaceText(*color));
    for (const auto& [name, field] : numbers)
        shadow.*field = element.number(name, shadow.*field);
    // Stands apart from the table because that holds pointers to double fields only.
    shadow.quality = toInt(element.number("quality", shadow.quality));
}

} // namespace

std::optional<Filter> getBitmapFilter(const XmlElement& filter, Hover hover) {
    if (filter.attribute("type") != "dropShadow")
        return std::nullopt;
    DropShadowFilter shadow = defaultShadow;
    takeAttributes(shadow, filter);
    if (hover == Hover::Over)
        takeAttributes(shadow, filter.child("rollover"));
    // Modifiers apply in document order, so the last match wins, even over the rollover.
    for (const XmlElement& modifier : filter.children("stateModifier")) {
        const auto variable = modifier.findAttribute("varName");
        if (variable && GameState::equals(*variable, modifier.attribute("varValue")))
            takeAttributes(shadow, modifier);
    }
    return shadow;
}

} // namespace framework
