/*
 * Draws the front of a clue card from the object's entry in the scene. The constructor sets the
 * title by the clue's type, then `drawFront` passes the type to its drawing method. Text methods
 * share a path: `shrunkToFit` finds a size, `addText` makes a field as wide as the card, and
 * `centerOn` sets its height on the card. A hint card is the exception, since its centred title is
 * all it holds.
 */
#include "games/hiddenDetective/ClueFace.h"

#include "framework/core/Utility.h"
#include "framework/effects/Mosaic.h"
#include "games/common/Plates.h"
#include "games/common/SceneObject.h"
#include "games/common/Scenes.h"
#include "games/hiddenDetective/ColorRanking.h"

#include <cmath>

namespace games {

using namespace framework;
using namespace platform;

namespace {

// In the order of `ClueType`.
constexpr std::array titles{"SHAPE:", "NAME:", "REGION:",     "SIZE:",    "COLORS:",
                            "SHAPE:", "ITEM:", "SHOW\nHINT!", "LETTERS:", "LETTERS:"};

constexpr unsigned coarseBlocks = 4;
constexpr unsigned fineBlocks = 3;
constexpr double outlineInset = 3;
constexpr Point boxInset{15, 7.5};
/// An object this near the scene's centre, both ways, lies in no half.
constexpr double centralReach = 60;
constexpr double bigSide = 95;
constexpr double smallSide = 40;
constexpr double tightLeading = -3;
constexpr double lettersSize = 16;
constexpr double smallestSize = 6;
constexpr std::size_t partWordLine = 10;
constexpr std::size_t jumbleLine = 7;

TextFormat tight(TextFormat format) {
    format.leading = tightLeading;
    return format;
}

/// The format at the largest size, up to its own, at which the unwrapped text fits.
TextFormat shrunkToFit(const std::string& text, TextFormat format, Size room) {
    // Lays out a throwaway field at one size after another. The smallest size is returned without
    // being measured, so a long text may still not fit there.
    for (; format.size > smallestSize; --format.size) {
        const auto field = make<TextField>(text, format);
        // The gutters on both sides are taken off the width; otherwise a line that seemed to fit
        // could wrap once `addText` turns wrapping on.
        if (field->textWidth() <= room.width - 2 * TextField::gutter && field->textHeight() <= room.height)
            break;
    }
    return format;
}

// The height comes from the finished layout, so the field needs its text, width and wrapping
// before this call.
void centerOn(TextField& field, double y) {
    field.setY(y - field.textHeight() / 2);
}

} // namespace

// The title's height is measured on a sample in the unshrunk format, so `body()` starts equally
// low on all cards of that format, even under a title that had to shrink.
ClueFace::ClueFace(const Clue& clue, const XmlElement& entry, Size size, const TextFormat& cardFormat)
    : myData(entry), size(size), cardFormat(cardFormat),
      titleOffset(make<TextField>("TEMP", cardFormat)->textHeight()) {
    // The type is the index into `titles`, so a new `ClueType` needs a title at the same place. A
    // type past the end throws here.
    const std::string title = titles.at(static_cast<std::size_t>(clue.type));
    if (clue.type == ClueType::HINT) {
        centerOn(addText(title, tight(cardFormat)), size.height / 2);
        return;
    }
    addText(title, shrunkToFit(title, cardFormat, size));
    drawFront(clue);
}

void ClueFace::drawFront(const Clue& clue) {
    switch (clue.type) {
    case ClueType::OUTLINE:
        return drawOutline(coarseBlocks);
    case ClueType::OUTLINE2:
        return drawOutline(fineBlocks);
    case ClueType::WORD:
        return drawName();
    case ClueType::LOCATION:
        return drawRegion();
    case ClueType::SIZE:
        return drawSize();
    case ClueType::COLOR:
        return drawColors();
    case ClueType::PICTURE:
        return drawPicture();
    case ClueType::PART_WORD:
        return drawLetters(characters(clue.missingLettersWord), partWordLine, Spaces::BreakLine);
    case ClueType::JUMBLE:
        return drawJumble();
    case ClueType::HINT:
        return;
    }
}

TextField& ClueFace::addText(std::string text, const TextFormat& format) {
    TextField& field = *add<TextField>(std::move(text), format);
    field.setWordWrap(true);
    field.setSize(size);
    field.setAutoSize(AutoSize::Left);
    return field;
}

void ClueFace::drawOutline(unsigned blockSize) {
    // A negative inflation shrinks the area by the inset on all four sides.
    const Rect area = body().inflated(-outlineInset, -outlineInset);
    const Ref<Picture> fitted = fittedBitmap(withoutShadow(pictureOf(myData)), area.size())->picture();
    // Without a picture the card keeps just its title.
    if (!fitted)
        return;
    const auto blocks = add<Mosaic>(MosaicSettings{.pixelSize = blockSize, .pixelOffset = 1, .darken = true});
    blocks->render(*fitted, fitted->rect());
    blocks->setPosition(area.origin());
    desaturate(*blocks);
}

void ClueFace::drawPicture() {
    addChild(fittedBitmap(pictureOf(myData), body().size()))->setY(titleOffset);
}

void ClueFace::drawName() {
    const std::string name = myData.attribute("name");
    // Measured with one word to a line, so that wrapping never has to split a word.
    const TextFormat format = shrunkToFit(replaceAll(name, " ", "\n"), tight(cardFormat), body().size());
    // Outside the words variant the name is centred on the whole card, title included, though its
    // size was still chosen to fit the body.
    centerOn(addText(name, format), chosenVariant() == Variant::Words ? body().center().y : size.height / 2);
}

// Marks the half of the scene that holds the object's centre, along the axis with the larger
// offset. An offset of (-150, 80) draws a vertical line and puts the X in the left half. Equal
// offsets of 60 or more go by height, and with both below 60 there is no line and the X stays in
// the middle.
void ClueFace::drawRegion() {
    const Rect box = body().inflated(-boxInset.x, -boxInset.y);
    const Point middle = box.center();
    const Point center = areaOf(myData).center();
    const Point offset = Point{std::trunc(center.x), std::trunc(center.y)} - sceneArea.center();

    Path lines = Path().addRect(box);
    Point mark = middle;
    if (std::abs(offset.x) >= centralReach && std::abs(offset.x) > std::abs(offset.y)) {
        lines.moveTo({middle.x, box.y}).lineTo({middle.x, box.bottom()});
        // A quarter of the box's width from its middle is the centre of one half; the sign of the
        // offset picks the side.
        mark.x += std::copysign(box.width / 4, offset.x);
    } else if (std::abs(offset.y) >= centralReach) {
        lines.moveTo({box.x, middle.y}).lineTo({box.right(), middle.y});
        mark.y += std::copysign(box.height / 4, offset.y);
    }
    add<Shape>()->stroke(lines, SolidPaint{});
    TextField& cross = addText("X", cardFormat);
    // The field already spans the card, so with centred text it moves by the mark's distance from
    // the middle, not to the mark's own x.
    cross.setX(mark.x - middle.x);
    centerOn(cross, mark.y - TextField::gutter);
}

void ClueFace::drawSize() {
    const Rect area = areaOf(myData);
    // The side of a square of equal area, so a long thin object counts by its area: 200 by 20
    // gives about 63, which is "Medium". Sides of exactly 40 and 95 are "Medium" too.
    const double side = std::sqrt(area.width * area.height);
    centerOn(addText(side > bigSide     ? "Big"
                     : side < smallSide ? "Small"
                                        : "Medium",
                     cardFormat),
             size.height / 2);
}

void ClueFace::drawColors() {
    // Our pictures carry their shadow, whose dark pixels would otherwise outnumber a pale object's own.
    const Ref<Picture> picture = withoutShadow(pictureOf(myData));
    const std::vector<Rgb> colors = picture ? rankColors(*picture) : std::vector<Rgb>();
    // This also keeps the remainder below from dividing by zero.
    if (colors.empty())
        return;
    const Rect area = body().inflated(-boxInset.x, -boxInset.y);
    const Rect first{area.x, area.y, area.width / 2, area.height / 2};
    // By rank: top right, top left, bottom right, bottom left. With fewer than four colours they
    // repeat, so two colours fill the right and the left column.
    const Point places[] = {{first.width, 0}, {0, 0}, {first.width, first.height}, {0, first.height}};
    Shape& boxes = *add<Shape>();
    for (std::size_t rank = 0; rank < std::size(places); ++rank)
        drawPlate(boxes, first.translated(places[rank]), {colors[rank % colors.size()]}, {});
}

void ClueFace::drawJumble() {
    auto letters = characters(myData.attribute("name"));
    Utility::shuffleKnuth(letters);
    std::ranges::reverse(letters);
    drawLetters(letters, jumbleLine, Spaces::Drop);
}

void ClueFace::drawLetters(const std::vector<std::string>& letters, std::size_t lineLength, Spaces spaces) {
    std::vector<std::string> lines(1);
    for (const std::string& letter : letters) {
        // A space breaks the line or is dropped, as `spaces` says; a letter breaks it when the
        // line is full. At 10 to a line, a word of 12 letters is split into 10 and 2.
        if (letter == " " ? spaces == Spaces::BreakLine : characterCount(lines.back()) == lineLength)
            lines.emplace_back();
        if (letter != " ")
            lines.back() += letter;
    }
    // The breaks are already in the text, so the unwrapped measurement in `shrunkToFit` matches
    // the lines that will show.
    const std::string text = join(lines, "\n");
    const TextFormat format{GameState::text("font3"), lettersSize, black, true,
                            TextAlign::Center,        tightLeading};
    centerOn(addText(text, shrunkToFit(text, format, body().size())), body().center().y);
}

} // namespace games
