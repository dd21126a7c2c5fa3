#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

// What the entries of the lists are made of.
namespace games {

/// Always black.
struct Outline {
    double width = 1;
    double alpha = 1;
};

void drawPlate(platform::Shape& shape, const platform::Rect& area, platform::SolidPaint fill,
               Outline outline);

/// The picture fitted into `size` and centred there; empty without a picture.
platform::Ref<platform::Bitmap> fittedBitmap(const platform::Ref<platform::Picture>& picture,
                                             platform::Size size);
platform::Ref<platform::Bitmap> fittedCheckMark(platform::Size size);

/// A copy of an object's picture without its faint parts, so that its shadow neither blurs its outline nor
/// counts among its colours. Null gives null, and a picture that is faint all over gives itself.
platform::Ref<platform::Picture> withoutShadow(const platform::Ref<platform::Picture>& picture);

/// The cells of a list. None is wider than a third of the list, and narrower rows are centred.
class CellGrid {
public:
    CellGrid(platform::Size list, double columns, double rows);

    platform::Size cellSize() const { return cell; }
    std::size_t cellCount() const { return columnCount * rowCount; }
    /// In reading order.
    platform::Point cornerOf(std::size_t index) const;

private:
    std::size_t columnCount;
    std::size_t rowCount;
    platform::Size cell;
    double left;
};

} // namespace games
