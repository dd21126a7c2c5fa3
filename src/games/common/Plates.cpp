/*
 * Draws the backgrounds, pictures and check marks of list entries and works out where the cells
 * go. Sizes flow from `CellGrid` into the drawing helpers, which keep no state of their own.
 */
#include "games/common/Plates.h"

#include "framework/core/AssetLibrary.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/Resize.h"

namespace games {

using namespace platform;

namespace {

constexpr std::size_t fewestCellWidths = 3;
/// Of 255.
constexpr double darkestShadow = 150;

std::size_t countOf(double number) {
    // At least 1, so a count of 0 or less cannot make the grid divide by zero.
    return static_cast<std::size_t>(std::max(1, toInt(number)));
}

} // namespace

void drawPlate(Shape& shape, const Rect& area, SolidPaint fill, Outline outline) {
    shape.fillRect(area, fill.color, fill.alpha);
    shape.stroke(Path().addRect(area), SolidPaint{black, outline.alpha}, outline.width);
}

Ref<Bitmap> fittedBitmap(const Ref<Picture>& picture, Size size) {
    return make<Bitmap>(picture ? resized(*picture, size, ResizeStyle::FitOnCanvas) : nullptr);
}

Ref<Bitmap> fittedCheckMark(Size size) {
    return fittedBitmap(framework::AssetLibrary::getBitmap("images/menu/checkMark.png"), size);
}

Ref<Picture> withoutShadow(const Ref<Picture>& picture) {
    if (!picture)
        return nullptr;
    // The pixels are edited in a clone, so other holders of the picture keep its shadow.
    const Ref<Picture> solid = picture->clone();
    for (std::uint32_t& pixel : solid->editPixels()) {
        // What is left of the range of opacities is stretched, which keeps the edges smooth.
        const unsigned alpha = channelOf(pixel, Channel::Alpha);
        // An opacity of 150 or less gives 0, 171 gives 21 / 105 = 0.2, and 255 gives 1. The factor
        // 0.2 is passed on as level 51.
        const double kept = std::max(0.0, (alpha - darkestShadow) / (255 - darkestShadow));
        pixel = scalePixel(pixel, toLevel(255 * kept));
    }
    return solid->visibleBounds().empty() ? picture : solid;
}

// The members are initialised in the order of their declaration, so the counts must stay ahead of
// `cell`, and `cell` ahead of `left`. A list 300 wide with 2 columns has cells of 100 and `left`
// at 50.
CellGrid::CellGrid(Size list, double columns, double rows)
    : columnCount(countOf(columns)),
      rowCount(countOf(rows)), cell{list.width / double(std::max(columnCount, fewestCellWidths)),
                                    list.height / double(rowCount)},
      left((list.width - cell.width * double(columnCount)) / 2) {}

Point CellGrid::cornerOf(std::size_t index) const {
    const std::size_t row = index / columnCount;
    return {left + double(index % columnCount) * cell.width, double(row) * cell.height};
}

} // namespace games
