/*
 * Lights pictures by multiplying their pixels with the light that falls on each point of the
 * scene. The constructor reads the ambient colour and the lights, shineOn asks `at` for the sum at
 * each painted pixel, and multiplied applies it. The fingerprint spells out the same values as
 * text, for use in cache keys.
 */
#include "bake/scenes/Lighting.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr std::array<int, 3> channelShifts{16, 8, 0};
/// Lights that add up to more than this would bleach the paint.
constexpr double brightest = 1.3;

// Colour channels may not exceed alpha in premultiplied pixels, hence the final min. With alpha
// 128, a red of 64 under a light of 1.5 is capped to 1.3 and gives 83 at full strength, or 73 at
// strength 0.5; a red of 120 would give 156 and is held at 128.
std::uint32_t multiplied(std::uint32_t pixel, const Colour& light, double strength) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t result = alpha << 24;
    for (size_t channel = 0; channel < light.size(); ++channel) {
        const double paint = pixel >> channelShifts[channel] & 0xff;
        const double lit = paint * std::lerp(1.0, std::min(light[channel], brightest), strength);
        result |= std::min(alpha, static_cast<std::uint32_t>(lit)) << channelShifts[channel];
    }
    return result;
}

} // namespace

Colour readColour(const Element& element, const char* attribute) {
    const std::string text = element.text(attribute);
    // Capital hex digits are refused too. The check must come first, as the parsing below relies
    // on six digits being there.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdef", 1) != text.npos)
        element.fail(fmt::format("'{}' must be a colour like #f6610f, not \"{}\"", attribute, text));
    const auto channel = [&](size_t start) { return std::stoi(text.substr(start, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

Lighting::Lighting(const Element& scene) : ambient(readColour(scene, "ambient")) {
    for (const Element& light : scene.children("light"))
        lights.push_back(
            {light.number("x"), light.number("y"), light.number("radius"), readColour(light, "color")});
}

void Lighting::shineOn(Image& image, int left, int top, double strength) const {
    const int width = image.width();
    image.repaint([&](std::span<std::uint32_t> pixels) {
        for (int index = 0; index < std::ssize(pixels); ++index) {
            // In a picture 200 wide, index 650 is column 50 of row 3; left and top then move it to
            // its place in the scene.
            const std::div_t cell = std::div(index, width);
            if (pixels[index] != 0)
                pixels[index] = multiplied(pixels[index], at(left + cell.rem, top + cell.quot), strength);
        }
    });
}

// Whatever `at` reads must appear here, or a changed light would go on using pictures baked under
// the old one.
std::string Lighting::fingerprint() const {
    std::string text = fmt::format("{}", ambient);
    for (const Light& light : lights)
        text += fmt::format(" {} {} {} {}", light.x, light.y, light.radius, light.colour);
    return text;
}

Colour Lighting::at(double x, double y) const {
    Colour sum = ambient;
    for (const Light& light : lights) {
        const double across = (x - light.x) / light.radius;
        const double down = (y - light.y) / light.radius;
        // Falls from 1 at the centre to 0 at the radius. Halfway out it is 0.75, which cubed
        // leaves about 0.42 of the light.
        const double nearness = std::max(0.0, 1 - across * across - down * down);
        for (size_t channel = 0; channel < sum.size(); ++channel)
            sum[channel] += light.colour[channel] * nearness * nearness * nearness;
    }
    return sum;
}

} // namespace bake
