#pragma once

#include "platform/graphics/Homography.h"
#include "platform/graphics/Paint.h"
#include "platform/graphics/Path.h"

struct _cairo;

namespace platform {

/// Draws onto pixels. Each operation takes the whole map from its own coordinates to those pixels, and
/// draws nothing when that map is degenerate.
class Canvas {
public:
    /// Limits drawing to a path for as long as it lives.
    class Clip {
    public:
        Clip(Canvas& canvas, const Path& path, const Matrix& matrix);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        Canvas& canvas;
    };

    explicit Canvas(Picture& target);
    /// Draws onto opaque 0x00RRGGBB pixels that someone else owns, such as a window's.
    Canvas(void* pixels, int width, int height, int bytesPerRow);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void drawPicture(const Picture& picture, const Matrix& matrix, double alpha = 1,
                     Smoothing smoothing = Smoothing::On);
    void drawProjected(const Picture& picture, const Homography& map, double alpha = 1);
    void fill(const Path& path, const Paint& paint, const Matrix& matrix, double alpha = 1);
    void stroke(const Path& path, const Paint& paint, double width, const Matrix& matrix, double alpha = 1);

    /// The context, set to `matrix`, for the platform's own text and web drawing; null when it is degenerate.
    _cairo* native(const Matrix& matrix);

private:
    static const Picture* enlargedCopy(const Picture& picture, const Matrix& matrix, Smoothing smoothing);
    void paintPicture(const Picture& picture, const Matrix& matrix, double alpha, Smoothing smoothing);
    Rect clipBounds();
    void trace(const Path& path, const Matrix& matrix);

    _cairo* context;
};

} // namespace platform
