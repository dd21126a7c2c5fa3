/*
 * Owns a cairo image surface and converts it to and from encoded bytes. Both ways of making an
 * image end in the private constructor, which checks the surface. Direct pixel access bypasses
 * cairo, so it has to be framed by a flush before and a dirty mark after.
 */
#include "bake/picture/Image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <vector>

namespace bake {

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// cairo reports failure through the status of the surface it returns, not through null. The member
// owns the surface before the check, so a throw still releases it.
Image::Image(cairo_surface_t* surface) : cairoSurface(surface) {
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

Image Image::fromPng(const Bytes& png) {
    // The view is the reading position: each call copies from its front and then shortens it.
    // Asking for more than is left is an error, which the constructor reports.
    std::string_view unread = png;
    const auto read = [](void* closure, unsigned char* into, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::copy_n(rest.begin(), length, into);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return Image(cairo_image_surface_create_from_png_stream(read, &unread));
}

std::span<const std::uint32_t> Image::pixels() const {
    cairo_surface_flush(surface());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width()) * height()};
}

void Image::repaint(const std::function<void(std::span<std::uint32_t>)>& change) {
    const auto current = pixels();
    change({const_cast<std::uint32_t*>(current.data()), current.size()});
    // Tells cairo that the memory changed behind its back; without this it may go on using cached
    // contents.
    cairo_surface_mark_dirty(surface());
}

void Image::paintOn(cairo_t* painter, double x, double y, double opacity) const {
    cairo_set_source_surface(painter, surface(), x, y);
    cairo_paint_with_alpha(painter, opacity);
}

Bytes Image::toPng() const {
    Bytes png;
    const auto write = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<Bytes*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface(), write, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG");
    return png;
}

Bytes Image::toJpeg() const {
    std::vector<guchar> rgb;
    for (const std::uint32_t pixel : pixels()) {
        // Takes red, green and blue from a pixel and drops alpha: 0x80402010 gives 0x40, 0x20,
        // 0x10. As the colours are premultiplied, this equals painting on black.
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<guchar>(pixel >> shift));
    }
    // The pixbuf borrows the rgb buffer without copying it, so the vector must outlive the save.
    // Rows are packed, hence the stride of three bytes per pixel.
    const Owned<GdkPixbuf, g_object_unref> pixbuf(gdk_pixbuf_new_from_data(
        rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, width(), height(), width() * 3, nullptr, nullptr));
    gchar* data = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &data, &size, "jpeg", nullptr, "quality", "93", nullptr))
        throw std::runtime_error("cannot encode a JPEG");
    const Owned<gchar, g_free> jpeg(data);
    return {jpeg.get(), size};
}

Bytes Image::encodeAs(const Path& name) const {
    // The comparison is exact, so .jpeg and .PNG are refused.
    if (name.extension() == ".png")
        return toPng();
    if (name.extension() == ".jpg")
        return toJpeg();
    throw std::runtime_error("a picture's name must end in .png or .jpg: " + name.string());
}

} // namespace bake
