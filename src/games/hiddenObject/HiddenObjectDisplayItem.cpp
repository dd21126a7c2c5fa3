/*
 * Draws one entry of the find list as a name, a picture or a silhouette, and changes it once its
 * object is found. Each layout discards the old content and builds either a name field or a
 * bitmap, which the found mark then relies on. The found state is kept apart from the content, so
 * it survives a new layout.
 */
#include "games/hiddenObject/HiddenObjectDisplayItem.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "games/common/Plates.h"
#include "platform/base/Random.h"
#include "platform/display/Snapshot.h"

#include <cmath>

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double backAlpha = 0.1;
constexpr double foundAlpha = 0.2;
constexpr double smallNameSize = 12;
constexpr double namePadding = 6;
constexpr Rgb strikeColor = 0xFF0000;
constexpr GlowFilter silhouetteGlow{.color = black, .blurX = 3, .blurY = 3};
constexpr double fullTurn = 360;

Ref<Picture> listPicture(const XmlElement& entry) {
    const Variables& vars = GameState::vars();
    const char* asset = "source";
    if (entry.flag("multiLocation") && vars.scrambleMode.isTrue())
        asset = "original";
    // Checked last, so the alternate display picture wins when both conditions hold.
    if (entry.flag("customDisplay") && vars.showAlternateDisplayItems.isTrue())
        asset = "displayBitmap";
    return AssetLibrary::getBitmap(entry.attribute(asset));
}

// Turning can move the picture to negative coordinates, so it is shifted back to the canvas
// origin. A picture of 100 by 40 turned by 90 degrees may span x from -40 to 0 and then moves 40
// to the right.
Ref<Picture> turnedAtRandom(const Ref<Picture>& picture) {
    const Matrix turn = Matrix::rotation(randomBetween(0, fullTurn));
    const Rect area = turn.mapBounds(picture->rect()).roundedOut();
    Picture canvas(toInt(area.width), toInt(area.height));
    drawInto(canvas, *make<Bitmap>(picture), turn.then(Matrix::translation(area.origin() * -1)));
    // Cutting off the empty corners lets the picture itself, and not its turned frame, be fitted
    // to the cell.
    return canvas.cropped(canvas.visibleBounds());
}

std::string withoutInitial(const std::string& name) {
    auto letters = characters(name);
    // An empty name has no front letter to replace. "lamp" becomes "_amp".
    if (!letters.empty())
        letters.front() = "_";
    return join(letters, "");
}

ListStyle randomStyle() {
    constexpr std::array styles{ListStyle::Picture, ListStyle::Shape, ListStyle::TextRandom};
    return styles[randomIndex(styles.size())];
}

} // namespace

HiddenObjectDisplayItem::HiddenObjectDisplayItem(const XmlElement& entry)
    : myData(entry), correctWord(entry.attribute("name")) {}

void HiddenObjectDisplayItem::formatItemDisplay(const Look& look) {
    removeChildren();
    nameField = nullptr;
    myBitmap = nullptr;
    // Random is settled here, so the rest of the class meets only concrete styles.
    itemStyle = look.style == ListStyle::Random ? randomStyle() : look.style;
    // A cell of 100 by 60 with a margin of 10 leaves 90 by 50, placed at (5, 5).
    innerSize = {look.cell.width - look.margin, look.cell.height - look.margin};
    content = add<Container>();
    content->setPosition({look.margin / 2, look.margin / 2});

    if (itemStyle == ListStyle::Text || itemStyle == ListStyle::TextRandom) {
        addName(look.format);
    } else {
        if (look.drawBack)
            content->add<Shape>()->fillRect(Rect::of(innerSize), black, backAlpha);
        addPicture();
    }
    if (isFound)
        showFound();
}

void HiddenObjectDisplayItem::addName(TextFormat format) {
    if (itemStyle == ListStyle::TextRandom)
        format.size = smallNameSize;
    const bool challenge = GameState::vars().challengeMode.isTrue();
    nameField = content->add<TextField>(challenge ? withoutInitial(correctWord) : correctWord, format);
    nameField->setWordWrap(true);
    // The text must wrap at the full width before its height is measured. A text 24 high then gets
    // a field of 30, which sits at y = 10 in an inner height of 50.
    nameField->setSize(innerSize);
    nameField->setSize({innerSize.width, nameField->textHeight() + namePadding});
    nameField->setY((innerSize.height - nameField->height()) / 2);
}

void HiddenObjectDisplayItem::addPicture() {
    Ref<Picture> picture = listPicture(myData);
    // The shadow goes first, because the tint below would blacken it into the silhouette.
    if (itemStyle == ListStyle::Shape)
        picture = withoutShadow(picture);
    if (picture && GameState::vars().challengeMode.isTrue())
        picture = turnedAtRandom(picture);
    myBitmap = content->addChild(fittedBitmap(picture, innerSize));
    if (itemStyle == ListStyle::Shape) {
        myBitmap->setColorTransform(ColorTransform::tint(black));
        myBitmap->setFilters({silhouetteGlow});
    }
}

void HiddenObjectDisplayItem::markAsFound() {
    // Before the first layout only the flag is set, and that layout draws the mark.
    if (!std::exchange(isFound, true) && content)
        showFound();
}

void HiddenObjectDisplayItem::showFound() {
    // Brings back the initial that challenge mode hides. It comes before the strike, whose length
    // is measured from the shown text.
    if (nameField)
        nameField->setText(correctWord);
    if (itemStyle == ListStyle::Text)
        return strikeThrough();
    (nameField ? static_cast<Node&>(*nameField) : *myBitmap).setAlpha(foundAlpha);
    content->addChild(fittedCheckMark(innerSize));
}

void HiddenObjectDisplayItem::strikeThrough() {
    const double length = myTextWidth();
    // With a width of 200 and a text of 80, 120 is spare: the line runs from 0 to 84, from 60 to
    // 140 or from 116 to 198, depending on the alignment.
    const double spare = innerSize.width - length;
    // In the order of `TextAlign`.
    const Rect lines[] = {{0, 0, length + 4, 2}, {spare / 2, 0, length, 2}, {spare - 4, 0, length + 2, 1}};
    const Rect& line = lines[static_cast<std::size_t>(nameField->defaultFormat().align)];
    content->add<Shape>()->fillRect(line.translated({0, std::round(innerSize.height / 2) - 1}), strikeColor);
}

} // namespace games
