/*
 * Checks decoding, copying, resizing, drawing and filtering of pictures by reading single pixels
 * and visible bounds. Most tests start from a small picture, red on the left and blue on the
 * right, so that a shift, a crop or a blend shows as a colour that can be worked out by hand.
 * Damaged files are expected to fail in two ways: decoding at once throws, while a picture that
 * decodes later reports a problem and reads as transparent.
 */
#include "platform/base/Error.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Filter.h"
#include "platform/graphics/Resize.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Alpha is the top byte, followed by red, green and blue.
constexpr Argb red = 0xFFFF0000;
constexpr Argb blue = 0xFF0000FF;

/// Two pixels: red, then transparent.
const Bytes gifFile =
    "GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\0\0\x21\xF9\4\1\0\0\1\0\x2C\0\0\0\0\2\0\1\0\0\2\2\x44\x0A\0;"s;

struct Pictures : testing::Test {
    support::Harness harness;

    /// Red on the left, blue on the right.
    static Ref<Picture> halves(int width, int height) {
        auto picture = make<Picture>(width, height, red);
        // The far corner lies well outside the picture, so the fill relies on being clipped to its
        // edges.
        picture->fillRect({width / 2.0, 0, 1e6, 1e6}, blue);
        return picture;
    }
};

TEST_F(Pictures, AllThreeFormatsDecode) {
    const Ref<Picture> source = halves(64, 32);
    // JPEG is lossy, hence the tolerance; column 60 is also far from the colour edge at 32. PNG
    // must give back even a translucent pixel exactly.
    EXPECT_NEAR(channelOf(Picture::decode(source->encodeJpeg(90), "a")->pixel(60, 5), Channel::Blue), 255, 4);
    source->setPixel(0, 0, 0x80FFFFFF);
    EXPECT_EQ(Picture::decode(source->encodePng(), "a")->pixel(0, 0), 0x80FFFFFF);

    const Ref<Picture> gif = Picture::decode(gifFile, "a");
    EXPECT_EQ(gif->pixel(0, 0), red);
    EXPECT_EQ(gif->pixel(1, 0), transparent);
}

TEST_F(Pictures, CutOffForeignAndAbsurdFilesAreNamed) {
    const Bytes png = halves(64, 64)->encodePng();
    const Bytes jpeg = halves(64, 64)->encodeJpeg(90);
    // The last entry keeps the GIF signature but overwrites the four bytes after it, where the
    // format stores width and height, with the largest values they can hold.
    std::vector<Bytes> files{"", "<html>", "GIF89a\xFF\xFF\xFF\xFF" + gifFile.substr(10)};
    for (const Bytes& whole : {png, jpeg, gifFile}) {
        // Cuts each file inside its header, in the middle and shortly before its end, so the list
        // grows by nine. Even the short GIF is longer than 20 bytes, so the subtraction cannot
        // wrap around.
        for (std::size_t length : {std::size_t(8), whole.size() / 2, whole.size() - 20})
            files.push_back(whole.substr(0, length));
    }
    for (const Bytes& file : files)
        EXPECT_THAT([&] { Picture::decode(file, "cat.png"); },
                    ThrowsMessage<FileError>(HasSubstr("cat.png: ")));

    // Construction does not throw although the file is cut off. The two reads below together
    // report a single problem, so the failed decoding is not reported again for each pixel.
    const Picture lazy(png.substr(0, png.size() - 20), "late.png");
    EXPECT_EQ(lazy.pixel(1, 1), transparent);
    EXPECT_EQ(lazy.pixel(2, 2), transparent);
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("late.png: ")));
}

TEST_F(Pictures, AJpegWithEndlessScansIsRefused) {
    Bytes file = halves(8, 8)->encodeJpeg(90);
    file[file.find("\xFF\xC0") + 1] = '\xC2'; // The frame becomes a progressive one.
    // Drops everything from the first scan on, leaving only the headers for the scans added below.
    file.erase(file.find("\xFF\xDA"));
    const auto withScans = [&](int count) {
        Bytes scans;
        // The length is given because the segment contains zero bytes, at which a plain C string
        // would end.
        while (count-- > 0)
            scans.append("\xFF\xDA\0\x08\1\1\0\0\0\0", 10);
        return file + scans + "\xFF\xD9";
    };
    EXPECT_NO_THROW(Picture::decode(withScans(10), "few.jpg"));
    // A thousand scans add only 10,000 bytes, so the size of the file would not give them away.
    EXPECT_THROW(Picture::decode(withScans(1000), "many.jpg"), FileError);
}

TEST_F(Pictures, AnIdlePictureComesBackAsItWasAndKeepsItsEdits) {
    const Bytes file = halves(8, 8)->encodePng();
    const Ref<Picture> untouched = Picture::decode(file, "a");
    const Ref<Picture> edited = Picture::decode(file, "b");
    // After this edit the file no longer describes the picture: decoding it again would turn this
    // pixel red.
    edited->setPixel(0, 0, blue);
    harness.advanceMs(10'000);
    EXPECT_EQ(untouched->pixel(0, 0), red);
    EXPECT_EQ(edited->pixel(0, 0), blue);
}

TEST_F(Pictures, CopiesAreClippedToBothPictures) {
    Picture target(10, 10);
    target.copyPixels(*halves(4, 4), {-2, -2, 100, 100}, {5, 5});
    // The source rectangle starts 2 outside the source, which moves the target corner from 5 to 7.
    // Of the 4 pixels from there, 3 fit before the edge at 10.
    EXPECT_EQ(target.visibleBounds(), (Rect{7, 7, 3, 3}));
    EXPECT_EQ(target.pixel(9, 9), blue);

    target.copyPixels(Picture(10, 10, opaque(white)), target.rect(), {}, Picture::Blend::Over, 0.5);
    // Half of white over red lifts green and blue from 0 to 0x80.
    EXPECT_EQ(target.pixel(7, 7), 0xFFFF8080);
    target.copyChannel(target, Channel::Green, Channel::Red);
    target.applyColorTransform({{1, 0, 1}, {0, 0x10, 1000}});
    // Copying green to red gives 0xFF808080. The transform then keeps red, replaces green by 0 +
    // 0x10, and adds 1000 to blue, which stops at 0xFF.
    EXPECT_EQ(target.pixel(7, 7), 0xFF8010FF);
}

TEST_F(Pictures, TheFourResizeStyles) {
    const struct {
        ResizeStyle style;
        Size size;
        Rect visible;
    } cases[] = {
        {ResizeStyle::FitInside, {40, 20}, {0, 0, 40, 20}},
        {ResizeStyle::FitOnCanvas, {40, 40}, {0, 10, 40, 20}},
        {ResizeStyle::CoverAndCrop, {40, 40}, {0, 0, 40, 40}},
        {ResizeStyle::Stretch, {40, 40}, {0, 0, 40, 40}},
    };
    const Ref<Picture> source = halves(400, 200);
    source->fillRect({0, 0, 50, 200}, opaque(white));
    for (const auto& [style, size, visible] : cases) {
        const Ref<Picture> result = resized(*source, {40, 40}, style);
        EXPECT_EQ(result->size(), size);
        EXPECT_EQ(result->visibleBounds(), visible);
        // At a scale of 0.1 column 1 comes from source columns 10 to 19, inside the 50 white ones.
        // Covering scales by 0.2 to 80 by 40 and crops 20 from each side, so column 1 comes from
        // about source column 105, which is red.
        EXPECT_EQ(result->pixel(1, 15), style == ResizeStyle::CoverAndCrop ? red : opaque(white));
    }
}

TEST_F(Pictures, ShrinkingAveragesFineDetail) {
    Picture stripes(256, 256, opaque(black));
    for (double x = 0; x < 256; x += 4)
        stripes.fillRect({x, 0, 1, 256}, opaque(white));
    // One column in four is white, so the average is 255 / 4, about 64. Picking single source
    // pixels would give 0 or 255.
    EXPECT_NEAR(channelOf(resized(stripes, {16, 16})->pixel(8, 8), Channel::Red), 64, 3);
}

TEST_F(Pictures, EnlargingKeepsEdgesCrispAndPixelsValid) {
    Picture source(16, 16);
    source.fillRect({4, 0, 4, 16}, opaque(black));
    source.fillRect({8, 0, 4, 16}, 0x80FFFFFF);
    const Ref<Picture> crisp = resized(source, {32, 32});
    const Ref<Picture> quick = resized(source, {32, 32}, ResizeStyle::Stretch);
    // Column 8 is the outermost one of the doubled black bar, where a softer enlargement lets more
    // of the transparent side in.
    EXPECT_GT(channelOf(crisp->pixel(8, 16), Channel::Alpha), channelOf(quick->pixel(8, 16), Channel::Alpha));
    // The stored colours are multiplied by alpha, so a channel above alpha would be no valid
    // colour. The source is black and white, so red stands for the other channels.
    for (const std::uint32_t pixel : crisp->editPixels())
        ASSERT_LE(channelOf(pixel, Channel::Red), channelOf(pixel, Channel::Alpha));
}

TEST_F(Pictures, ALargePictureDrawnLargeLooksTheSameFromItsKeptCopyAndAfterAnEdit) {
    const Ref<Picture> seeThrough = halves(300, 300);
    seeThrough->fillRect({100, 100, 50, 50}, 0x80008000);
    for (const Ref<Picture>& source : {halves(300, 300), seeThrough}) {
        const auto drawnAt = [&](const Matrix& matrix) {
            const auto canvas = make<Picture>(700, 700, opaque(white));
            Canvas(*canvas).drawPicture(*source, matrix);
            // Copied out because the canvas is gone once the lambda returns.
            return std::vector<std::uint32_t>(canvas->pixels().begin(), canvas->pixels().end());
        };
        // Doubled, the 300 pixels end at 640 across and 660 down, so the whole picture stays on
        // the canvas.
        const Matrix doubled{2, 0, 0, 2, 40, 60};
        const auto direct = drawnAt(doubled);
        EXPECT_EQ(drawnAt(doubled), direct); // made the copy
        EXPECT_EQ(drawnAt(doubled), direct); // drew from it

        // Off whole pixels the copy would move the picture, so it is scaled as it is drawn.
        const Matrix between{2, 0, 0, 2, 40.5, 60};
        const auto offset = drawnAt(between);
        EXPECT_NE(offset, direct);
        EXPECT_EQ(drawnAt(between), offset);

        // A kept copy must not survive this edit, or the next drawing would equal the first one
        // again.
        source->setPixel(150, 150, 0xFF00FF00);
        const auto edited = drawnAt(doubled);
        EXPECT_NE(edited, direct);
        EXPECT_EQ(drawnAt(doubled), edited);
        EXPECT_EQ(drawnAt(doubled), edited);
    }
}

TEST_F(Pictures, Filters) {
    const auto filtered = [](const Filter& filter) {
        auto picture = make<Picture>(60, 60);
        picture->fillRect({20, 20, 20, 20}, red);
        applyFilter(*picture, filter);
        return picture;
    };
    const auto glow = filtered(GlowFilter{0x0000FF, 1, 16, 16, 4});
    // A blur of 16 reaches 8 pixels to each side, so the square from 20 to 40 grows to 12 to 48.
    EXPECT_EQ(glow->visibleBounds(), (Rect{12, 12, 36, 36}));
    EXPECT_EQ(glow->pixel(19, 30), blue);
    EXPECT_EQ(glow->pixel(30, 30), red);

    EXPECT_EQ(filtered(DropShadowFilter{.blurX = 0, .blurY = 0, .distance = 5, .angle = 90})->visibleBounds(),
              (Rect{20, 20, 20, 25}));
    const auto blurred = filtered(BlurFilter{9, 9});
    // The 9 columns around column 30 all lie inside the square. Around column 20 they run from 16
    // to 24, of which 5 are red, hence 255 * 5 / 9.
    EXPECT_EQ(blurred->pixel(30, 30), red);
    EXPECT_NEAR(channelOf(blurred->pixel(20, 30), Channel::Alpha), 255 * 5 / 9, 2);
    EXPECT_EQ(filtered(ColorMatrixFilter::adjusting({.saturation = 0}))->pixel(30, 30), 0xFF363636);

    // Over the map's left half of the picture, each pixel shows the one ten to its right.
    const DisplacementFilter shift{
        make<Picture>(30, 60, 0xFFC08000), {}, Channel::Red, Channel::Green, 40, 40};
    // Red 0xC0 is 64 above the middle value 0x80, and 64 / 256 * 40 gives 10; green is the middle
    // value itself, so nothing moves vertically. The square now begins at 10, while its part from
    // 30 to 40 lies beyond the map and stays.
    EXPECT_EQ(filtered(shift)->visibleBounds(), (Rect{10, 20, 30, 20}));
}

} // namespace
} // namespace platform
