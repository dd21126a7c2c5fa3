#pragma once

#include "framework/SceneTextEffect.h"

namespace games {

inline constexpr platform::Rgb positiveTextColor = 0xFFFFFF;
inline constexpr platform::Rgb negativeTextColor = 0xFF3600;
inline constexpr platform::Rgb popupTextShadowColor = 0x000000;

/// A font, and a size in points that `fontScale` multiplies.
struct Lettering {
    std::string font;
    double size;
    platform::Rgb color = positiveTextColor;
};

/// A text with a dark glow and its corner at `corner`, ready to be run.
platform::Ref<framework::SceneTextEffect> makeGlowingText(std::string text, platform::Point corner,
                                                          const Lettering& lettering, int effects = 0);

/// The same, shown for as long as it stays in `parent`.
void addGlowingText(platform::Container& parent, std::string text, platform::Point corner,
                    const Lettering& lettering);

/// The layer in which scores, penalties and cheers float up and fade. It takes no input.
class PopupTexts : public platform::Container {
public:
    PopupTexts(std::string font, double size);

    // The text's corner lies a little above and left of `at`.
    void showScoreText(std::string text, platform::Point at, double scale = 1);
    void showMissedText(std::string text, platform::Point at);
    /// "+" and the points, which it also adds to `score`.
    void award(double points, platform::Point at);
    /// At twice the size, about centred on `middle`.
    void showMessage(std::string text, platform::Point middle);

private:
    void show(std::string text, platform::Point at, const Lettering& look);

    Lettering lettering;
};

} // namespace games
