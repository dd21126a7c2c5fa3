/*
 * Fills a grid with one thumbnail per scene. For each index, the set-up takes a registered picture
 * or has the subclass make one from the full-size picture, and `place` then turns the index into a
 * row and column. The shrinking and cropping functions are tools for the subclasses' `makeThumb`.
 */
#include "framework/menu/SceneGridItem.h"

#include "framework/core/AssetLibrary.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Resize.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

/// `totalScenes` is a variable that any document can set.
constexpr std::size_t maxScenes = 10'000;

} // namespace

void SceneGridItem::finishSetUp() {
    // The count is compared as a double, so it need not be whole: 2.5 gives the indices 0, 1 and
    // 2, and a NaN gives none.
    for (std::size_t index = 0; double(index) < sceneCount() && index < maxScenes; ++index) {
        if (auto picture = thumbPicture(index))
            place(index, std::move(picture));
    }
}

void SceneGridItem::dispose() {
    for (const auto& thumb : thumbs)
        thumb->dispose();
    MenuItemBase::dispose();
}

Ref<Picture> SceneGridItem::thumbPicture(std::size_t index) const {
    if (auto ready = AssetLibrary::getBitmap(readyThumbName(index)))
        return ready;
    const auto full = scenePicture(double(index));
    if (!full)
        return nullptr;
    auto made = makeThumb(index, *full);
    AssetLibrary::registerBitmap("sceneThumb" + std::to_string(index), made);
    return made;
}

void SceneGridItem::place(std::size_t index, Ref<Picture> picture) {
    // With 7 columns and 4 rows, index 9 lands in row 1, column 2, while index 28 would be in row
    // 4 and gets no thumbnail. An `hCount` of 0 makes the row NaN or infinite, which the test
    // below also turns away.
    const double row = std::floor(double(index) / grid.hCount);
    if (!(row >= 0 && row < grid.vCount))
        return;
    const double column = double(index) - row * grid.hCount;
    const Size cell = grid.cell();
    const auto thumb = thumbs.emplace_back(add<SceneThumb>(index));
    thumb->receiveBitmapData(std::move(picture));
    thumb->constrain(cell.width, cell.height);
    thumb->setPosition({column * (cell.width + grid.hMargin), row * (cell.height + grid.vMargin)});
}

Ref<Picture> SceneGridItem::shrunk(const Picture& picture) const {
    // The default grid has cells of about 134.29 by 155, so the picture is fitted into 268 by 310.
    return resized(picture, {std::trunc(2 * grid.cell().width), std::trunc(2 * grid.cell().height)});
}

Ref<Picture> SceneGridItem::wholeOrPortrait(std::size_t index, const Picture& full) const {
    const XmlElement crop = cropOffsetOf(index);
    if (crop.attribute("mode") != "portrait")
        return shrunk(full);
    const double stripWidth = full.size().width / 4;
    // In a picture 800 wide the strip is 200 wide; a `percent` of 0 starts it at 200 and 0.5 at
    // 500. Values from -1/3 to 2/3 keep it inside the picture.
    const double left = stripWidth + crop.number("percent") * (full.size().width - stripWidth);
    return shrunk(*cutOut(full, {left, 0, stripWidth, full.size().height}, opaque(white)));
}

XmlElement SceneGridItem::cropOffsetOf(std::size_t index) const {
    for (const XmlElement& crop : myData.children("cropOffset")) {
        // The NaN default equals no index, so an element without an id is not taken for scene 0.
        if (crop.number("id", notANumber) == double(index))
            return crop;
    }
    return {};
}

} // namespace framework
