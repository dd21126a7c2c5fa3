#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The item of type "bar": it reveals its picture, or draws a fill, as far as its variable says. It looks at
/// nothing else, its visibility included, until that value changes.
class CustomBar : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void finishSetUp() override;
    void enterFrame() override;

private:
    void show(double value);
    void revealPicture(double percent);
    void drawBar(double percent);
    /// The share of `whole` that is filled; nothing for an unknown orientation.
    platform::Rect filledPart(platform::Size whole, double percent) const;

    const std::string varName = myData.attribute("varName");
    const std::string orientation = myData.attribute("orientation", "horizontal");
    /// Unlike a double, it equals itself when it is not a number.
    platform::Value lastValue;
    platform::Ref<platform::Shape> maskSprite;
};

} // namespace framework
