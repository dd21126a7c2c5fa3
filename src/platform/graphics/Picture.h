#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Strings.h"
#include "platform/events/Object.h"
#include "platform/graphics/Color.h"

#include <memory>
#include <span>

namespace platform {

/// Something that shows a picture.
class PictureViewer {
public:
    /// The pixels are about to change.
    virtual void pictureChanged() = 0;
    virtual bool isInView() const = 0;

protected:
    ~PictureViewer() = default;
};

/// A rectangle of pixels. Coordinates outside it are harmless: they read as transparent and take no writes.
/// To draw a display subtree into one, see `drawInto` in display/Snapshot.h.
class Picture final : public Object {
public:
    enum class Blend { Replace, Over };
    using ChannelTable = std::array<std::uint8_t, 256>;

    static constexpr int maxSide = 8192;
    static constexpr int maxPixels = 4096 * 4096;

    /// Sides below 1 count as 1. Throws when the size is beyond the limits above.
    Picture(int width, int height, Argb fill = transparent);

    /// A PNG, JPEG or GIF file, decoded on first use. Throws a `FileError` that names `name` when it is no
    /// picture or claims an absurd size; damage that shows only later is reported then and leaves it blank.
    Picture(Bytes file, std::string name);

    ~Picture() override;

    /// Decodes at once, so that any damage throws.
    static Ref<Picture> decode(Bytes file, std::string name);

    /// Whether `file` begins like a PNG, JPEG or GIF file.
    static bool recognises(std::string_view file);

    int width() const { return columns; }
    int height() const { return rows; }
    Size size() const { return {double(columns), double(rows)}; }
    Rect rect() const { return Rect::of(size()); }

    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    void fillRect(const Rect& area, Argb color);

    /// `source` may be this picture. `alpha` weakens the source.
    void copyPixels(const Picture& source, const Rect& area, Point to, Blend blend = Blend::Replace,
                    double alpha = 1);
    /// Replaces one channel by a channel of `source`, with both pictures' corners aligned.
    void copyChannel(const Picture& source, Channel from, Channel to);
    /// Looks up red, green and blue in their tables; opacity stays.
    void remapChannels(const ChannelTable& red, const ChannelTable& green, const ChannelTable& blue);
    void applyColorTransform(const ColorTransform& transform);

    Ref<Picture> clone() const;
    Ref<Picture> cropped(const Rect& area) const;
    /// The smallest rectangle around every pixel that is not fully transparent.
    Rect visibleBounds() const;

    /// `quality` runs from 1 to 100. Transparent parts come out black.
    Bytes encodeJpeg(int quality) const;
    Bytes encodePng() const;

    /// Row after row of premultiplied 0xAARRGGBB, for whole-picture work. Don't keep the span.
    std::span<const std::uint32_t> pixels() const;
    std::span<std::uint32_t> editPixels();
    /// True only when every pixel is known to be opaque, which makes drawing cheaper.
    bool isOpaque() const;

    void addViewer(PictureViewer& viewer);
    void removeViewer(PictureViewer& viewer);

    /// Takes the pixels from each picture that is still as its file has it, is not in view, and has not been
    /// used since the previous call. It is decoded again when it is next needed.
    static void releaseIdlePixels();

    /// A copy enlarged by `scale`, which a canvas keeps on the picture so that a large picture drawn large
    /// again and again is scaled once. The copy goes when the pixels change or are released.
    struct Enlargement {
        double scale = 0;
        std::unique_ptr<Picture> copy;
    };
    Enlargement& enlargement() const { return enlarged; }

private:
    void load() const;

    int columns = 0;
    int rows = 0;
    Bytes file;
    std::string name;
    mutable std::vector<std::uint32_t> data;
    mutable bool knownOpaque = false;
    mutable bool usedLately = false;
    mutable Enlargement enlarged;
    std::vector<PictureViewer*> viewers;
};

} // namespace platform
