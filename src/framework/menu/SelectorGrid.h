#pragma once

#include "framework/menu/ScenePictures.h"
#include "platform/base/XmlElement.h"

namespace framework {

/// The layout attributes that the selectors share.
struct SelectorGrid {
    explicit SelectorGrid(const platform::XmlElement& item)
        : hCount(item.number("hCount", 7)), vCount(item.number("vCount", 4)),
          width(item.number("width", defaultSelectorArea.width)),
          height(item.number("height", defaultSelectorArea.height)), hMargin(item.number("hMargin", 10)),
          vMargin(item.number("vMargin", 10)) {}

    /// With gaps between the cells, and none around them.
    platform::Size cell() const {
        return {(width - hMargin * (hCount - 1)) / hCount, (height - vMargin * (vCount - 1)) / vCount};
    }

    double hCount;
    double vCount;
    double width;
    double height;
    double hMargin;
    double vMargin;
};

} // namespace framework
