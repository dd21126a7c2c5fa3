#pragma once

#include "platform/display/Node.h"
#include "platform/graphics/Paint.h"

namespace platform {

/// Shows a picture with its corner at the origin, and follows changes of its pixels.
class Bitmap : public Node, private PictureViewer {
public:
    /// Without a picture it is empty.
    explicit Bitmap(Ref<Picture> picture = nullptr, Smoothing smoothing = Smoothing::On);
    ~Bitmap() override;

    const Ref<Picture>& picture() const { return shownPicture; }
    void setPicture(Ref<Picture> picture);

    Rect localBounds() const override;

protected:
    void paint(Canvas& canvas, const Matrix& matrix, double alpha) const override;

private:
    void pictureChanged() override;
    bool isInView() const override { return isShowing(); }

    Ref<Picture> shownPicture;
    Smoothing smoothing;
};

} // namespace platform
