/*
 * Turns linear progress into eased progress and finds easings by name. Each family supplies only
 * its slow-starting curve, from which eased() derives the other forms by mirroring. The tables and
 * the enum share one order, so a number is enough to find both family and form, and a new easing
 * must be added to both in the same place.
 */
#include "platform/tween/Ease.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

/// A curve that starts slowly; its other two forms are mirror images.
struct Family {
    std::string_view name;
    double (*easeIn)(double);
};

constexpr double overshoot = 1.70158;

/// A fall and three ever lower hops, each an arc of the same parabola.
double bounceOut(double t) {
    // The arcs meet at height 1, so the lowest one is the right one: at time 1, 1 and 0.25 + 0.75
    // are equal. At t = 1 the last arc gives 0.015625 + 0.984375 = 1.
    const double time = t * 2.75;
    const auto hop = [time](double peakTime, double peak) { return std::pow(time - peakTime, 2) + peak; };
    return std::min({hop(0, 0), hop(1.5, 0.75), hop(2.25, 0.9375), hop(2.625, 0.984375)});
}

// Both in the order of `Ease`.
constexpr std::array<Family, 7> families{{
    {"quad", [](double t) { return t * t; }},
    {"cubic", [](double t) { return t * t * t; }},
    {"strong", [](double t) { return std::pow(t, 5); }},
    {"sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    {"back", [](double t) { return t * t * ((overshoot + 1) * t - overshoot); }},
    {"bounce", [](double t) { return 1 - bounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> forms{"In", "Out", "InOut"};

} // namespace

double eased(Ease ease, double t) {
    // Written so that NaN gives 0 as well. The ends are exact for every curve, though expo alone
    // would start at 2 to the power of -10.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    // Linear stands before the table, hence the 1. SineOut is 11, so index is 10: 10 / 3 = 3 is
    // "sine" and 10 % 3 = 1 is "Out".
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = families[index / forms.size()].easeIn;
    const std::string_view form = forms[index % forms.size()];
    if (form == "In")
        return easeIn(t);
    if (form == "Out")
        return 1 - easeIn(1 - t);
    // Two half-size copies that meet at 0.5: for quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives
    // 1 - 0.125 = 0.875.
    return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

std::optional<Ease> parseEase(std::string_view name) {
    if (name == "linear")
        return Ease::Linear;
    int index = 0;
    for (const Family& family : families) {
        for (std::string_view form : forms) {
            // Counts before the comparison, so the first entry gets 1 and 0 remains for Linear.
            // The rest of the name must match a form entirely, so "quadInOut" is not taken for
            // "In".
            ++index;
            if (name.starts_with(family.name) && name.substr(family.name.size()) == form)
                return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

} // namespace platform
