/*
 * Collects filled and stroked paths and paints them in the order they were added. The adding
 * methods all end in append, which keeps the figures and their joint extent in step and
 * invalidates the content.
 */
#include "platform/display/Shape.h"

#include "platform/graphics/Canvas.h"

namespace platform {

Shape& Shape::fill(Path path, Paint paint) {
    return append({std::move(path), std::move(paint), std::nullopt});
}

Shape& Shape::stroke(Path path, Paint paint, double width) {
    return append({std::move(path), std::move(paint), width});
}

Shape& Shape::fillRect(const Rect& rect, Rgb color, double alpha) {
    return fill(Path().addRect(rect), SolidPaint{color, alpha});
}

Shape& Shape::fillRoundRect(const Rect& rect, double radius, Rgb color, double alpha) {
    return fill(Path().addRoundRect(rect, radius), SolidPaint{color, alpha});
}

Shape& Shape::fillCircle(Point center, double radius, Rgb color, double alpha) {
    return fill(Path().addCircle(center, radius), SolidPaint{color, alpha});
}

// Half of a stroke's width lies outside its path, so a level line from 0 to 100 with width 1
// covers a height of 1 and is kept. The same path as a fill covers nothing and is dropped.
Shape& Shape::append(Figure figure) {
    const double overhang = figure.strokeWidth.value_or(0) / 2;
    const Rect covered = figure.path.bounds().inflated(overhang, overhang);
    if (!covered.empty()) {
        extent = extent.united(covered);
        figures.push_back(std::move(figure));
        invalidateContent();
    }
    return *this;
}

Shape& Shape::clear() {
    if (!figures.empty()) {
        figures.clear();
        // append only ever grows the extent, so it has to be reset here.
        extent = {};
        invalidateContent();
    }
    return *this;
}

void Shape::paint(Canvas& canvas, const Matrix& matrix, double alpha) const {
    for (const auto& [path, paint, strokeWidth] : figures) {
        if (strokeWidth)
            canvas.stroke(path, paint, *strokeWidth, matrix, alpha);
        else
            canvas.fill(path, paint, matrix, alpha);
    }
}

// Strokes widen the extent but take no input, so passing the quick extent test is not enough.
bool Shape::containsPoint(Point local) const {
    return extent.contains(local) && std::ranges::any_of(figures, [&](const Figure& figure) {
               return !figure.strokeWidth && figure.path.contains(local);
           });
}

void Shape::addOutline(Path& outline, const Matrix& matrix) const {
    for (const Figure& figure : figures) {
        if (!figure.strokeWidth)
            outline.addPath(figure.path, matrix);
    }
}

} // namespace platform
