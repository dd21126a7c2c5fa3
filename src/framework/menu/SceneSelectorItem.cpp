/*
 * Names and makes the thumbnails of the scene selector. An area named by the configuration comes
 * first, then the whole or portrait picture if `useFullImage` is set, and otherwise one half of
 * the shrunk picture.
 */
#include "framework/menu/SceneSelectorItem.h"

#include <fmt/core.h>

namespace framework {

using namespace platform;

namespace {

/// Along the longer side, moved by `shift` times its own length.
Rect middleHalf(Size size, double shift) {
    // A picture 268 wide and 200 high with no shift gives a part from x 67, 134 wide. Shifts from
    // -0.5 to 0.5 keep the part inside.
    const double start = 0.5 + shift;
    if (size.width > size.height)
        return {start * size.width / 2, 0, size.width / 2, size.height};
    return {0, start * size.height / 2, size.width, size.height / 2};
}

} // namespace

std::string SceneSelectorItem::readyThumbName(std::size_t index) const {
    return fmt::format("images/thumb_{}.png", index);
}

Ref<Picture> SceneSelectorItem::makeThumb(std::size_t index, const Picture& full) const {
    if (const auto area = thumbAreaOf(index))
        return cutOut(full, *area, opaque(black));
    if (myData.flag("useFullImage"))
        return wholeOrPortrait(index, full);
    const auto small = shrunk(full);
    return cutOut(*small, middleHalf(small->size(), cropOffsetOf(index).number("percent")), opaque(black));
}

} // namespace framework
