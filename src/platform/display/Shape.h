#pragma once

#include "platform/display/Node.h"
#include "platform/graphics/Paint.h"
#include "platform/graphics/Path.h"

namespace platform {

/// A vector drawing. Each operation adds to it; a fill takes input even when it is fully transparent.
class Shape : public Node {
public:
    Shape& fill(Path path, Paint paint);
    Shape& stroke(Path path, Paint paint, double width = 1);
    Shape& fillRect(const Rect& rect, Rgb color, double alpha = 1);
    Shape& fillRoundRect(const Rect& rect, double radius, Rgb color, double alpha = 1);
    Shape& fillCircle(Point center, double radius, Rgb color, double alpha = 1);
    Shape& clear();

    Rect localBounds() const override { return extent; }

protected:
    void paint(Canvas& canvas, const Matrix& matrix, double alpha) const override;
    bool containsPoint(Point local) const override;
    void addOutline(Path& outline, const Matrix& matrix) const override;

private:
    struct Figure {
        Path path;
        Paint paint;
        /// Absent for a fill.
        std::optional<double> strokeWidth;
    };

    Shape& append(Figure figure);

    std::vector<Figure> figures;
    Rect extent;
};

} // namespace platform
