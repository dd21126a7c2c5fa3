/*
 * Keeps buttons in the order they were added, hands them to a parent and places them from left to
 * right.
 */
#include "qfgamewrapper/ui/ButtonLayout.h"

namespace qfgamewrapper {

using namespace platform;

std::size_t ButtonLayout::addButton(Ref<SimpleButton> btn) {
    buttons.push_back(std::move(btn));
    return buttons.size();
}

void ButtonLayout::attach(Container& parent) const {
    for (const auto& button : buttons)
        parent.addChild(button);
}

void ButtonLayout::layout() const {
    double x = rect.x;
    for (const auto& button : buttons) {
        // With rect.x 0, padding 4 and a first button 50 wide, the buttons start at 4 and 58.
        x += padding;
        button->setPosition({x, rect.y + padding});
        x += button->width();
    }
}

} // namespace qfgamewrapper
