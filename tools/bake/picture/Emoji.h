#pragma once

#include "bake/picture/Image.h"

namespace bake {

/// One glyph of Noto Color Emoji at the font's own resolution, about 128 pixels, centred in a square.
/// Throws where `character` is not exactly one glyph of that font.
Image renderEmoji(const std::string& character);

} // namespace bake
