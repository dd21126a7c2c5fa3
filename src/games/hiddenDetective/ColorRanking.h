#pragma once

#include "platform/graphics/Picture.h"

namespace games {

/// The picture's colours, coarsened to six levels a channel, the most frequent first. Nearly transparent
/// pixels do not count, and one colour counts apart for each opacity that it has.
std::vector<platform::Rgb> rankColors(const platform::Picture& picture);

} // namespace games
