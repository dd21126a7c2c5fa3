#pragma once

#include "platform/graphics/Color.h"

#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right };

/// "center" and "right"; any other text gives `Left`.
TextAlign parseTextAlign(std::string_view text);

struct TextFormat {
    /// A family that the app packages or a module has registered; any other gives the device font.
    std::string font = "Arial";
    /// In stage units.
    double size = 12;
    Rgb color = black;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    /// Extra space between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
