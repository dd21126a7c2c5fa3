/*
 * Draws a picture into a button's box in one of six styles. A `Framing` holds the part of the
 * picture to use, the way to resize it and a colour to lay behind it; the picture's proportions
 * decide which function supplies it. Nothing is added to the base button if the style is absent or
 * invalid, the picture is missing, or the box is less than a pixel wide or high.
 */
#include "framework/menu/SharedPictureItem.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "platform/graphics/Resize.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

// Both framing functions index their tables with a style that `create` has already held to 0
// through 5.
constexpr int styleCount = 6;

struct Framing {
    Rect part;
    ResizeStyle resize = ResizeStyle::Stretch;
    std::optional<Rgb> backdrop;
};

/// `anchor` gives the shares of the spare width and height that lie before the part.
Rect partOf(Size picture, Size part, Point anchor) {
    // For a picture 1000 wide and a part 800 wide, an anchor of 0.5 gives x 100 and an anchor of 1
    // gives x 200.
    return {(picture.width - part.width) * anchor.x, (picture.height - part.height) * anchor.y, part.width,
            part.height};
}

bool isFourByThree(Size picture) {
    const double aspect = picture.width / picture.height;
    // Exactly 4:3 is about 1.333; the margin also admits near sizes such as 1024 by 770.
    return aspect > 1.31 && aspect < 1.35;
}

Framing fourByThreeFraming(int style, Size picture) {
    constexpr double share = 0.8;
    // Centre, top, bottom, left and right, for the styles from 1 on.
    constexpr std::array<Point, styleCount - 1> anchors{{{0.5, 0.5}, {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}}};
    if (style == 0)
        return {Rect::of(picture)};
    // At 1024 by 768 the part is 819 by 614. Style 0 has returned above, hence the index one
    // lower.
    return {partOf(picture, {std::trunc(picture.width * share), std::trunc(picture.height * share)},
                   anchors[style - 1])};
}

Framing normalFraming(int style, Size picture, Size box) {
    const Rect whole = Rect::of(picture);
    // The largest part with the box's proportions: a picture of 800 by 400 and a square box give
    // 400 by 400, which style 3 takes from the left and style 5 from the right.
    const Size band{std::min(picture.width, picture.height * box.width / box.height),
                    std::min(picture.height, picture.width * box.height / box.width)};
    const std::array<Framing, styleCount> framings{{
        {whole, ResizeStyle::FitOnCanvas, white},
        {whole, ResizeStyle::FitOnCanvas, black},
        {whole},
        {partOf(picture, band, {0, 0})},
        {whole, ResizeStyle::CoverAndCrop},
        {partOf(picture, band, {1, 1})},
    }};
    return framings[style];
}

} // namespace

void SharedPictureItem::create() {
    CustomButton::create();
    const Value setting = GameState::get("sharedPictureCropStyle");
    const int style = setting.toInt();
    // Comparing with the unconverted number turns away fractions such as 2.5.
    const bool isStyle =
        !setting.isAbsent() && style == setting.toNumber() && style >= 0 && style < styleCount;
    const Ref<Picture> picture = AssetLibrary::getBitmap(myData.attribute("source"));
    const Size frame{std::trunc(box().width), std::trunc(box().height)};
    if (!isStyle || !picture || Rect::of(frame).empty())
        return;

    const Size size = picture->size();
    const Framing framing =
        isFourByThree(size) ? fourByThreeFraming(style, size) : normalFraming(style, size, box());
    // The backdrop is added before the bitmap so that it lies beneath.
    if (framing.backdrop)
        add<Shape>()->fillRect(Rect::of(frame), *framing.backdrop);
    add<Bitmap>(resized(*picture->cropped(framing.part), frame, framing.resize));
}

} // namespace framework
