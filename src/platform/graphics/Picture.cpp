/*
 * Keeps pictures as premultiplied pixels, decodes files when they are first needed, and offers the
 * pixel operations. Reading goes through `pixels`, which loads an empty buffer and marks the
 * picture as used; writing goes through `editPixels`, which also cuts the tie to the file and
 * tells the viewers. Pictures still equal to their files are listed in `releasable`, from which
 * `releaseIdlePixels` frees those that are idle, and `load` lists them again. Colour changes work
 * on straight colours and premultiply the result.
 */
#include "platform/graphics/Picture.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/PixmanImage.h"

#include <fmt/core.h>

#include <unordered_set>

namespace platform {
namespace {

/// The pictures whose pixels can be had again from their files.
std::unordered_set<const Picture*>& releasable() {
    static std::unordered_set<const Picture*> pictures;
    return pictures;
}

const Decoder* findDecoder(std::string_view file) {
    for (const Decoder* decoder : {&pngDecoder, &jpegDecoder, &gifDecoder}) {
        if (file.starts_with(decoder->signature))
            return decoder;
    }
    return nullptr;
}

const Decoder& decoderFor(std::string_view file) {
    if (const Decoder* decoder = findDecoder(file))
        return *decoder;
    throw Error("not a PNG, JPEG or GIF picture");
}

PixelSize checked(PixelSize size) {
    // The sides are tested first, which keeps the product small. 8192 x 2048 just passes, while
    // 8192 x 4096 has too many pixels.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Picture::maxSide ||
        size.width * size.height > Picture::maxPixels)
        throw Error(fmt::format("a picture cannot measure {} x {}", size.width, size.height));
    return size;
}

struct PixelRect {
    int x, y, width, height;

    /// Fractions are cut off.
    explicit PixelRect(const Rect& rect)
        : x(toInt(rect.x)), y(toInt(rect.y)), width(toInt(rect.width)), height(toInt(rect.height)) {}

    Rect rect() const { return {double(x), double(y), double(width), double(height)}; }
};

template <class Change>
void changeColors(std::span<std::uint32_t> pixels, Change change) {
    for (std::uint32_t& pixel : pixels) {
        // A pixel of 0 is fully transparent and has no colour left to change.
        if (pixel != 0)
            pixel = premultiply(change(unpremultiply(pixel)));
    }
}

} // namespace

Picture::Picture(int width, int height, Argb fill) : columns(std::max(width, 1)), rows(std::max(height, 1)) {
    checked({columns, rows});
    data.assign(std::size_t(columns) * rows, premultiply(fill));
    knownOpaque = fill == opaque(fill);
}

// Only the size is read here. `data` stays empty, which tells `pixels` that the file is still to
// be decoded.
Picture::Picture(Bytes content, std::string fileName) : file(std::move(content)), name(std::move(fileName)) {
    try {
        const PixelSize size = checked(decoderFor(file).measure(file));
        columns = static_cast<int>(size.width);
        rows = static_cast<int>(size.height);
    } catch (const Error& error) {
        throw FileError(name, error.what());
    }
}

Picture::~Picture() {
    // The list holds plain pointers, so a picture must leave it before it is gone.
    releasable().erase(this);
}

bool Picture::recognises(std::string_view file) {
    return findDecoder(file) != nullptr;
}

Ref<Picture> Picture::decode(Bytes file, std::string name) {
    auto picture = make<Picture>(std::move(file), std::move(name));
    // Calls `load` directly, because `pixels` would report the error and not pass it on.
    picture->load();
    return picture;
}

void Picture::load() const {
    // Cleared first, since a decoder may leave pixels unwritten, as with a GIF frame smaller than
    // its screen.
    data.assign(std::size_t(columns) * rows, transparent);
    try {
        decoderFor(file).decode(file, data);
    } catch (const Error& error) {
        // The buffer stays blank but not empty, so later reads do not decode and report the damage
        // again.
        std::ranges::fill(data, transparent);
        throw FileError(name, error.what());
    }
    // Tested on the straight colours; when all are opaque, premultiplying would change nothing and
    // is skipped.
    knownOpaque = std::ranges::all_of(data, [](Argb color) { return color == opaque(color); });
    if (!knownOpaque)
        std::ranges::transform(data, data.begin(), premultiply);
    releasable().insert(this);
}

std::span<const std::uint32_t> Picture::pixels() const {
    usedLately = true;
    try {
        if (data.empty())
            load();
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
    return data;
}

std::span<std::uint32_t> Picture::editPixels() {
    // Decodes first if need be, because the file is dropped next. From then on the pixels exist
    // nowhere else and must not be released.
    pixels();
    if (!file.empty()) {
        // Swapping with an empty value gives up the file's memory along with its content.
        Bytes().swap(file);
        releasable().erase(this);
    }
    // The caller may write any opacity through the span, so the flag cannot stand.
    knownOpaque = false;
    enlarged = {};
    for (PictureViewer* viewer : viewers)
        viewer->pictureChanged();
    return data;
}

bool Picture::isOpaque() const {
    // `knownOpaque` is settled by decoding, so that has to happen first.
    pixels();
    return knownOpaque;
}

void Picture::addViewer(PictureViewer& viewer) {
    // The pointer is not owned: a viewer has to remove itself before it goes.
    viewers.push_back(&viewer);
}

void Picture::removeViewer(PictureViewer& viewer) {
    std::erase(viewers, &viewer);
}

void Picture::releaseIdlePixels() {
    std::erase_if(releasable(), [](const Picture* picture) {
        // Clears the mark while testing it, so a picture used since the last call survives this
        // one and goes at the next if it stays idle and out of view.
        if (std::exchange(picture->usedLately, false) ||
            std::ranges::any_of(picture->viewers, &PictureViewer::isInView))
            return false;
        // Assigning a new vector frees the memory, where clearing would keep it reserved.
        picture->data = std::vector<std::uint32_t>();
        picture->enlarged = {};
        return true;
    });
}

Argb Picture::pixel(int x, int y) const {
    return rect().contains({double(x), double(y)}) ? unpremultiply(pixels()[y * columns + x]) : transparent;
}

void Picture::setPixel(int x, int y, Argb color) {
    // A write outside returns before `editPixels`, so the picture keeps its file and its viewers
    // hear nothing.
    if (rect().contains({double(x), double(y)}))
        editPixels()[y * columns + x] = premultiply(color);
}

void Picture::fillRect(const Rect& area, Argb color) {
    // Clipped before any index is formed: an area from x = -5 with a width of 10 fills columns 0
    // to 4.
    const PixelRect target(PixelRect(area).rect().intersected(rect()));
    const auto all = editPixels();
    for (int y = target.y; y < target.y + target.height; ++y)
        std::ranges::fill(all.subspan(y * columns + target.x, target.width), premultiply(color));
}

void Picture::copyPixels(const Picture& source, const Rect& area, Point to, Blend blend, double alpha) {
    // Copying within one picture reads from a clone, so that rows already written are not read
    // again as source.
    if (&source == this)
        return copyPixels(*clone(), area, to, blend, alpha);

    const Rect wanted = PixelRect(area).rect();
    const Point shift = Point{double(toInt(to.x)), double(toInt(to.y))} - wanted.origin();
    // Clips to the source, moves to the target, and clips there. A 10 x 10 area copied to (95, 0)
    // in a 100 x 100 picture leaves 5 x 10, and shifting back gives the matching part of the
    // source.
    const Rect covered = wanted.intersected(source.rect()).translated(shift).intersected(rect());
    if (covered.empty())
        return;

    const PixelRect target(covered);
    const PixelRect origin(covered.translated(shift * -1));
    // pixman takes 16 bits per channel, and 0x101 spreads a level over them: 255 becomes 65535.
    // Without a mask the source keeps its full strength.
    const pixman_color_t veil{0, 0, 0, static_cast<std::uint16_t>(toLevel(alpha * 255) * 0x101)};
    const PixmanImage mask(alpha < 1 ? pixman_image_create_solid_fill(&veil) : nullptr);
    pixman_image_composite32(blend == Blend::Over ? PIXMAN_OP_OVER : PIXMAN_OP_SRC,
                             readingImage(source).get(), mask.get(), writingImage(*this).get(), origin.x,
                             origin.y, 0, 0, target.x, target.y, target.width, target.height);
}

void Picture::copyChannel(const Picture& source, Channel from, Channel to) {
    const int shift = static_cast<int>(to);
    const auto target = editPixels();
    const auto origin = source.pixels();
    for (int y = 0; y < std::min(rows, source.rows); ++y) {
        for (int x = 0; x < std::min(columns, source.columns); ++x) {
            const unsigned level = channelOf(unpremultiply(origin[y * source.columns + x]), from);
            std::uint32_t& pixel = target[y * columns + x];
            // Swaps one byte of the straight colour: with a shift of 16, level 0x80 turns
            // 0xFF102030 into 0xFF802030. Premultiplying afterwards also covers a change of alpha.
            pixel = premultiply((unpremultiply(pixel) & ~(0xFFu << shift)) | level << shift);
        }
    }
}

void Picture::remapChannels(const ChannelTable& red, const ChannelTable& green, const ChannelTable& blue) {
    changeColors(editPixels(), [&](Argb color) {
        // The mask `opaque(black)` has only the alpha bits set, so opacity passes through.
        return (color & opaque(black)) | red[channelOf(color, Channel::Red)] << 16 |
               green[channelOf(color, Channel::Green)] << 8 | blue[channelOf(color, Channel::Blue)];
    });
}

void Picture::applyColorTransform(const ColorTransform& transform) {
    // Tables take 256 results per channel, so the arithmetic does not depend on the size of the
    // picture.
    std::array<ChannelTable, 3> tables;
    for (std::size_t channel = 0; channel < tables.size(); ++channel) {
        for (int level = 0; level < 256; ++level)
            tables[channel][level] =
                toLevel(level * transform.multipliers[channel] + transform.offsets[channel]);
    }
    remapChannels(tables[0], tables[1], tables[2]);
}

Ref<Picture> Picture::clone() const {
    return cropped(rect());
}

Ref<Picture> Picture::cropped(const Rect& area) const {
    auto part = make<Picture>(toInt(area.width), toInt(area.height));
    part->copyPixels(*this, area, {});
    // Parts of `area` outside this picture stay transparent, so the copy is opaque only if the
    // area lies wholly inside. An empty area still gives one transparent pixel.
    part->knownOpaque = knownOpaque && !area.empty() && area.intersected(rect()) == area;
    return part;
}

Rect Picture::visibleBounds() const {
    const auto isVisible = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    Rect bounds;
    for (int y = 0; y < rows; ++y) {
        const auto row = pixels().subspan(y * columns, columns);
        const auto first = std::find_if(row.begin(), row.end(), isVisible);
        // The reverse search ends one past the last visible pixel: with 3 and 7 visible, x is 3
        // and the width 5. A blank row gives a negative width, so this relies on `united` passing
        // over empty rectangles.
        const auto end = std::find_if(row.rbegin(), row.rend(), isVisible).base();
        bounds = bounds.united({double(first - row.begin()), double(y), double(end - first), 1});
    }
    return bounds;
}

Bytes Picture::encodeJpeg(int quality) const {
    return writeJpeg(pixels(), {columns, rows}, quality);
}

Bytes Picture::encodePng() const {
    std::vector<Argb> colors(pixels().size());
    // PNG stores straight colours, so the premultiplication is undone in a copy.
    std::ranges::transform(pixels(), colors.begin(), unpremultiply);
    return writePng(colors, {columns, rows});
}

} // namespace platform
