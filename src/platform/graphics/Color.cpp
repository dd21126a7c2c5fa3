/*
 * Builds and blends colours channel by channel, with index 0, 1 and 2 of a transform standing for
 * red, green and blue.
 */
#include "platform/graphics/Color.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::array colorChannels{Channel::Red, Channel::Green, Channel::Blue};

} // namespace

ColorTransform ColorTransform::tint(Rgb color, double amount) {
    // Half a tint to 0xFF0000 gives red a multiplier of 0.5 and an offset of 127.5, so a red of
    // 100 becomes 177.5.
    ColorTransform transform;
    for (std::size_t index = 0; index < colorChannels.size(); ++index) {
        transform.multipliers[index] = 1 - amount;
        transform.offsets[index] = channelOf(color, colorChannels[index]) * amount;
    }
    return transform;
}

ColorTransform mix(const ColorTransform& from, const ColorTransform& to, double ratio) {
    ColorTransform transform;
    for (std::size_t index = 0; index < colorChannels.size(); ++index) {
        transform.multipliers[index] = mix(from.multipliers[index], to.multipliers[index], ratio);
        transform.offsets[index] = mix(from.offsets[index], to.offsets[index], ratio);
    }
    return transform;
}

Rgb mixColors(Rgb from, Rgb to, double ratio) {
    Rgb color = 0;
    for (Channel channel : colorChannels) {
        // Halfway from black to white is 127.5, which rounds to 128. Clamping keeps a ratio
        // outside 0 to 1 from spilling into the neighbouring channel; the alpha bits stay 0.
        const int level = toInt(roundHalfUp(mix(channelOf(from, channel), channelOf(to, channel), ratio)));
        color |= std::clamp(level, 0, 255) << static_cast<int>(channel);
    }
    return color;
}

} // namespace platform
