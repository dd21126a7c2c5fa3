#pragma once

#include <string>
#include <string_view>

struct _PangoContext;

// What the platform's own text drawing needs of the fonts.
namespace platform {

struct Typeface {
    /// The name that the font file gives itself.
    std::string family;
    /// OpenType features to switch on, such as "smcp".
    std::string features;
};

const Typeface& deviceTypeface();
/// The device's when the family is not known.
const Typeface& typefaceFor(std::string_view family);

/// Lays text out unhinted, so that it measures the same at every scale.
_PangoContext* layoutContext();

} // namespace platform
