/*
 * Builds glowing texts and starts them, either to stay in a parent or to float up and fade in the
 * popup layer. The layer's public methods choose colour, size and position, then meet in `show`,
 * which shifts the corner and runs the effect.
 */
#include "games/common/PopupTexts.h"

#include "framework/GameState.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr Point cornerOffset{25, 25};
constexpr Point messageOffset{75, 0};
constexpr double messageScale = 2;

} // namespace

Ref<SceneTextEffect> makeGlowingText(std::string text, Point corner, const Lettering& lettering,
                                     int effects) {
    const auto effect = make<SceneTextEffect>(std::move(text), effects, corner.x, corner.y);
    // `fontScale` is read once, here, so a later change does not reach texts already made.
    effect->startFormat = {lettering.font, lettering.size * GameState::vars().fontScale, lettering.color};
    effect->setFilters({GlowFilter{.color = popupTextShadowColor}});
    return effect;
}

void addGlowingText(Container& parent, std::string text, Point corner, const Lettering& lettering) {
    parent.addChild(makeGlowingText(std::move(text), corner, lettering))->run();
}

PopupTexts::PopupTexts(std::string font, double size) : lettering{std::move(font), size} {
    ignorePointer();
}

void PopupTexts::showScoreText(std::string text, Point at, double scale) {
    // Leaves the colour out, so the text takes the positive one by default.
    show(std::move(text), at, {lettering.font, lettering.size * scale});
}

void PopupTexts::showMissedText(std::string text, Point at) {
    show(std::move(text), at, {lettering.font, lettering.size, negativeTextColor});
}

void PopupTexts::award(double points, Point at) {
    GameState::vars().score += points;
    showScoreText("+" + formatNumber(points), at);
}

void PopupTexts::showMessage(std::string text, Point middle) {
    // `show` shifts the point again. At a `fontScale` of 1, a middle of (300, 400) becomes (225,
    // 400) here and (200, 375) there.
    showScoreText(std::move(text), middle - messageOffset * GameState::vars().fontScale, messageScale);
}

void PopupTexts::show(std::string text, Point at, const Lettering& look) {
    // The offset grows with the font, so the text keeps its place relative to `at`.
    const Point corner = at - cornerOffset * GameState::vars().fontScale;
    addChild(makeGlowingText(std::move(text), corner, look, SceneTextEffect::FADE | SceneTextEffect::FLOAT))
        ->run();
}

} // namespace games
