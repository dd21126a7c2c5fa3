/*
 * Shows one picture and stays registered as its viewer, so that a change of its pixels marks this
 * node for redrawing. The constructor goes through the setter, and the destructor ends the
 * registration.
 */
#include "platform/display/Bitmap.h"

#include "platform/graphics/Canvas.h"

namespace platform {

Bitmap::Bitmap(Ref<Picture> picture, Smoothing smoothing) : smoothing(smoothing) {
    setPicture(std::move(picture));
}

Bitmap::~Bitmap() {
    if (shownPicture)
        shownPicture->removeViewer(*this);
}

void Bitmap::setPicture(Ref<Picture> picture) {
    if (picture == shownPicture)
        return;
    // The old picture must drop this viewer first, as the assignment below gives up the reference
    // to it.
    if (shownPicture)
        shownPicture->removeViewer(*this);
    shownPicture = std::move(picture);
    if (shownPicture)
        shownPicture->addViewer(*this);
    invalidateContent();
}

Rect Bitmap::localBounds() const {
    return shownPicture ? shownPicture->rect() : Rect{};
}

void Bitmap::paint(Canvas& canvas, const Matrix& matrix, double alpha) const {
    if (shownPicture)
        canvas.drawPicture(*shownPicture, matrix, alpha, smoothing);
}

void Bitmap::pictureChanged() {
    invalidateContent();
}

} // namespace platform
