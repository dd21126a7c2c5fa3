/*
 * Counts a picture's pixels by coarsened colour and lists the colours by falling count. Colours
 * with equal counts keep the map's ascending order, so the same picture gives the same list.
 */
#include "games/hiddenDetective/ColorRanking.h"

#include <algorithm>
#include <map>

namespace games {

using namespace platform;

namespace {

constexpr unsigned levelStep = 48;
constexpr unsigned faintestIgnored = 5;

Argb reduceColours(Argb color) {
    // Lowers a channel to the nearest multiple of 48: 200 leaves a remainder of 8 and becomes 192.
    // The remainder never exceeds its channel, so the subtraction borrows nothing from a
    // neighbour.
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        color -= channelOf(color, channel) % levelStep << static_cast<int>(channel);
    return color;
}

std::map<Argb, int> indexColours(const Picture& picture) {
    std::map<Argb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (const Argb color = picture.pixel(x, y); channelOf(color, Channel::Alpha) > faintestIgnored)
                ++counts[reduceColours(color)];
        }
    }
    return counts;
}

} // namespace

std::vector<Rgb> rankColors(const Picture& picture) {
    const auto counts = indexColours(picture);
    std::vector<std::pair<Argb, int>> ranked(counts.begin(), counts.end());
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<Argb, int>::second);
    std::vector<Rgb> colors;
    for (const auto& [color, count] : ranked)
        colors.push_back(color & white);
    return colors;
}

} // namespace games
