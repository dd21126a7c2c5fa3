#include "framework/menu/CustomBar.h"

#include "framework/GameState.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

/// How much of a drawn bar's background shows around its fill.
constexpr double rim = 1;

} // namespace

void CustomBar::finishSetUp() {
    startFrameStep();
    enterFrame();
}

void CustomBar::enterFrame() {
    const std::string text = GameState::text(varName);
    const double value = parseNumber(text);
    if (text == "NaN" || lastValue == Value(value))
        return;
    lastValue = value;
    show(value);
    if (const auto variable = myData.findAttribute("visibleVar"))
        setVisible(ItemRules::readSwitch(*variable).value_or(visible()));
}

void CustomBar::show(double value) {
    const double fraction = myData.flag("varIsPercent") ? value : value / myData.number("maxValue");
    // A fill below nothing would be drawn beside the bar, outside its background.
    const double percent = std::isfinite(fraction) ? std::max(fraction, 0.0) : 0;
    if (bitmapSprite)
        revealPicture(percent);
    else if (medium == Medium::None || medium == Medium::Rect)
        drawBar(percent);
}

void CustomBar::revealPicture(double percent) {
    if (!maskSprite) {
        maskSprite = add<Shape>();
        bitmapSprite->setMask(maskSprite);
    }
    maskSprite->clear().fillRect(filledPart(bitmapSprite->picture()->size(), percent), black);
}

void CustomBar::drawBar(double percent) {
    drawing().clear();
    if (orientation != "horizontal" && orientation != "vertical")
        return;
    // A horizontal bar's fill has the whole `height`, so its rim comes on top of that.
    const Size outer{box().width, box().height + (orientation == "horizontal" ? 2 * rim : 0)};
    const Rect inner = Rect::of(outer).inflated(-rim, -rim);
    drawing()
        .fillRect(Rect::of(outer), colorOf(myData.attribute("backColor")))
        .fillRect(filledPart(inner.size(), percent).translated(inner.origin()),
                  colorOf(myData.attribute("color")));
}

Rect CustomBar::filledPart(Size whole, double percent) const {
    if (orientation == "horizontal")
        return {0, 0, whole.width * percent, whole.height};
    if (orientation == "vertical")
        return {0, whole.height * (1 - percent), whole.width, whole.height * percent};
    return {};
}

} // namespace framework
