#pragma once

#include "qfgamewrapper/ui/SimpleButton.h"

namespace qfgamewrapper {

/// Puts buttons in one row, from the left; those that do not fit run past the right edge.
class ButtonLayout {
public:
    ButtonLayout(const platform::Rect& rect, double padding) : rect(rect), padding(padding) {}

    /// Gives the number of buttons so far.
    std::size_t addButton(platform::Ref<SimpleButton> btn);
    void attach(platform::Container& parent) const;
    void layout() const;

private:
    platform::Rect rect;
    double padding;
    std::vector<platform::Ref<SimpleButton>> buttons;
};

} // namespace qfgamewrapper
