/*
 * Turns the first image of a GIF file into straight 0xAARRGGBB pixels with giflib. Both functions
 * of the decoder build a `GifReader` over the file, whose constructor already reads the header and
 * so knows the size. Decoding then passes over the extensions before the image, noting a
 * transparent index on the way, and writes the image row by row. Pixels outside the image are not
 * written, so the caller's buffer must start out transparent.
 */
#include "platform/base/Error.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/Color.h"

#include <gif_lib.h>

namespace platform {
namespace {

/// Reads the first frame, which is all that the app shows of an animation.
class GifReader {
public:
    explicit GifReader(std::string_view file) : unread(file), gif(DGifOpen(this, read, nullptr)) {
        check(gif != nullptr);
    }
    ~GifReader() { DGifCloseFile(gif, nullptr); }

    PixelSize size() const { return {gif->SWidth, gif->SHeight}; }

    void decode(std::span<std::uint32_t> pixels) {
        findFrame();
        const GifImageDesc& frame = gif->Image;
        const ColorMapObject* palette = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        // The rows are written at `Top` and `Left` with no further bounds check, so the frame has
        // to lie within the screen.
        check(palette && frame.Width > 0 && frame.Left + frame.Width <= gif->SWidth &&
              frame.Top + frame.Height <= gif->SHeight);

        std::vector<GifPixelType> indices(frame.Width);
        for (int row : rowOrder(frame)) {
            check(DGifGetLine(gif, indices.data(), frame.Width));
            auto target = pixels.begin() + (frame.Top + row) * gif->SWidth + frame.Left;
            for (int index : indices)
                *target++ = colorAt(*palette, index);
        }
    }

private:
    // Near the end of the file this returns fewer bytes than wanted, which giflib treats as a
    // failed read.
    static int read(GifFileType* gif, GifByteType* buffer, int wanted) {
        std::string_view& unread = static_cast<GifReader*>(gif->UserData)->unread;
        const std::size_t count = unread.copy(reinterpret_cast<char*>(buffer), wanted);
        unread.remove_prefix(count);
        return static_cast<int>(count);
    }

    static void check(bool succeeded) {
        if (!succeeded)
            throw Error("damaged GIF");
    }

    // Interlaced rows are stored in four passes: with a height of 10 they come as 0, 8, 4, 2, 6,
    // 1, 3, 5, 7, 9.
    static std::vector<int> rowOrder(const GifImageDesc& frame) {
        using Passes = std::vector<std::pair<int, int>>;
        std::vector<int> rows;
        for (auto [first, step] : frame.Interlace ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
            for (int row = first; row < frame.Height; row += step)
                rows.push_back(row);
        }
        return rows;
    }

    void findFrame() {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        while (DGifGetRecordType(gif, &record) && record == EXTENSION_RECORD_TYPE)
            readExtension();
        check(record == IMAGE_DESC_RECORD_TYPE && DGifGetImageDesc(gif));
    }

    void readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        check(DGifGetExtension(gif, &code, &block));
        GraphicsControlBlock control;
        if (block && code == GRAPHICS_EXT_FUNC_CODE && DGifExtensionToGCB(block[0], block + 1, &control))
            transparentIndex = control.TransparentColor;
        // The remaining blocks must be read too, or the next record type would be taken from the
        // middle of this extension.
        while (block)
            check(DGifGetExtensionNext(gif, &block));
    }

    Argb colorAt(const ColorMapObject& palette, int index) const {
        if (index == transparentIndex || index >= palette.ColorCount)
            return transparent;
        const GifColorType& color = palette.Colors[index];
        return opaque(color.Red << 16 | color.Green << 8 | color.Blue);
    }

    // Declared before `gif`, because DGifOpen already reads the header through `read` while the
    // members are being set up.
    std::string_view unread;
    GifFileType* gif;
    int transparentIndex = NO_TRANSPARENT_COLOR;
};

} // namespace

const Decoder gifDecoder{
    "GIF8", [](std::string_view file) { return GifReader(file).size(); },
    [](std::string_view file, std::span<std::uint32_t> pixels) { GifReader(file).decode(pixels); }};

} // namespace platform
