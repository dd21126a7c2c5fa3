#pragma once

#include "bake/Files.h"
#include "bake/Owned.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <span>

namespace bake {

using Painter = Owned<cairo_t, cairo_destroy>;

/// Pixels in premultiplied ARGB. A new image is transparent.
class Image {
public:
    Image(int width, int height);
    static Image fromPng(const Bytes& png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return cairoSurface.get(); }
    Painter painter() { return Painter(cairo_create(surface())); }
    /// Row after row, without gaps.
    std::span<const std::uint32_t> pixels() const;
    /// Lets `change` write to the pixels.
    void repaint(const std::function<void(std::span<std::uint32_t>)>& change);
    /// Draws this image with its top-left corner at `x` and `y`.
    void paintOn(cairo_t* painter, double x, double y, double opacity = 1) const;

    Bytes toPng() const;
    /// Transparent pixels come out black.
    Bytes toJpeg() const;
    /// PNG or JPEG, by the ending of `name`.
    Bytes encodeAs(const Path& name) const;

private:
    explicit Image(cairo_surface_t* surface);

    Owned<cairo_surface_t, cairo_surface_destroy> cairoSurface;
};

} // namespace bake
