/*
 * Builds a row of thumbnails from the scene pictures once the item is set up, and then lets each
 * thumbnail follow the chosen scene on every check.
 */
#include "framework/menu/GallerySelectorItem.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/Resize.h"

namespace framework {

using namespace platform;

namespace {

constexpr double widestThumb = 1000;

} // namespace

void GallerySelectorItem::finishSetUp() {
    makeThumbs();
    layOutRow();
}

void GallerySelectorItem::makeThumbs() {
    // A margin lies above, between and below the rows: height 220, margin 10 and 2 rows give (220
    // - 30) / 2 = 95.
    const double cellHeight = (grid.height - grid.vMargin * (grid.vCount + 1)) / grid.vCount;
    for (std::size_t index = 0; index < scenePictureCount(); ++index) {
        const auto full = scenePicture(double(index));
        const auto area = thumbAreaOf(index);
        if (!full || !area)
            continue;
        const auto picture = resized(*full->cropped(*area), {widestThumb, cellHeight});
        // The value is the picture's own index, so skipped pictures do not shift it.
        thumbs.push_back(make<ImageSelectorThumb>(picture, "galleryScene", std::to_string(index)));
    }
}

void GallerySelectorItem::layOutRow() {
    const auto layer = add<Container>();
    const auto backdrop = layer->add<Shape>();
    double x = grid.hMargin;
    for (std::size_t column = 0; double(column) < grid.hCount && column < thumbs.size(); ++column) {
        layer->addChild(thumbs[column])->setPosition({x, grid.vMargin});
        x += thumbs[column]->width() + grid.hMargin;
    }
    // By now x is the row's full width with both outer margins. A row that fills the grid stays at
    // the left, without a backdrop.
    if (x >= grid.width)
        return;
    if (const auto color = myData.findAttribute("backgroundColor"))
        backdrop->fillRect({0, 0, x, grid.height}, parseColor(*color));
    layer->setX((grid.width - x) / 2);
}

void GallerySelectorItem::checkStates() {
    for (const auto& thumb : thumbs)
        thumb->update();
    MenuItemBase::checkStates();
}

} // namespace framework
