/*
 * Holds the entries of the find list and lays them out as a grid or a column, as the menu item's
 * data says. Entries are added without content, so a layout has to follow before they show. Each
 * layout also undoes the dimming and removes the message that asks the player to continue.
 */
#include "games/hiddenObject/HiddenObjectFindTheseDisplay.h"

#include "framework/GameState.h"
#include "framework/core/Utility.h"
#include "games/common/Plates.h"
#include "games/common/PopupTexts.h"
#include "games/hiddenObject/HiddenObjectItem.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double defaultCount = 3;
constexpr double dimmedAlpha = 0.3;
constexpr double continueSize = 40;
constexpr double continueMs = 300'000;
// The message's corner lies this far from the list's centre; the first part grows with `fontScale`.
constexpr Point continueScaledOffset{150, 20};
constexpr Point continueOffset{25, 15};

ListStyle styleOfEntry(std::string_view listStyle, std::size_t index) {
    constexpr std::array trainStyles{ListStyle::Picture, ListStyle::Shape, ListStyle::Text};
    const std::pair<std::string_view, ListStyle> styles[] = {
        {"textRandom", ListStyle::TextRandom},
        {"picture", ListStyle::Picture},
        {"shape", ListStyle::Shape},
        {"random", ListStyle::Random},
        {"train", trainStyles[index % trainStyles.size()]},
    };
    for (const auto& [name, style] : styles) {
        if (name == listStyle)
            return style;
    }
    // Unknown and missing styles are listed as plain names.
    return ListStyle::Text;
}

TextFormat nameFormat(const XmlElement& item) {
    const auto text = [&](const char* name) { return Utility::replaceText(item.attribute(name)); };
    TextFormat format{
        .font = text("font"), .color = parseColor(text("color")), .align = parseTextAlign(text("align"))};
    // A missing or non-positive size leaves the default of `TextFormat` in force.
    if (const double size = parseNumber(text("fontSize")); size > 0)
        format.size = size;
    return format;
}

} // namespace

HiddenObjectFindTheseDisplay::HiddenObjectFindTheseDisplay(std::string popupTextFont)
    : popupTextFont(std::move(popupTextFont)) {
    // Taps go to the list as a whole and not to single entries.
    setPointerChildren(false);
}

void HiddenObjectFindTheseDisplay::receiveData(const XmlElement& itemXml) {
    myData = itemXml;
    // Without the attribute, the margin of the previous data stays.
    margin = myData.number("margin", margin);
    // The fill is fully transparent and serves only to give the list an area that can be hit.
    clickArea->clear().fillRect(Rect::of(size()), black, 0);
    renderDisplay();
}

void HiddenObjectFindTheseDisplay::clearItems() {
    itemList.clear();
    listLayer->removeChildren();
}

void HiddenObjectFindTheseDisplay::addItem(const XmlElement& entry) {
    itemList.push_back(listLayer->add<HiddenObjectDisplayItem>(entry));
}

void HiddenObjectFindTheseDisplay::itemFound(const HiddenObjectItem& object) {
    for (const auto& entry : itemList) {
        // The loop goes on after a match, because in a train several entries stand for the same
        // object.
        if (entry->myData == object.myData)
            entry->markAsFound();
    }
}

void HiddenObjectFindTheseDisplay::renderDisplay(std::optional<GridOverrides> overrides) {
    listLayer->setAlpha(1);
    messageLayer->removeChildren();
    // A layout style other than these two leaves the entries as they were.
    const std::string layoutStyle = myData.attribute("layoutStyle", "default");
    if (layoutStyle == "grid")
        layOutGrid(overrides);
    else if (layoutStyle == "default")
        layOutColumn();
}

void HiddenObjectFindTheseDisplay::formatEntry(std::size_t index, Size cell) {
    itemList[index]->formatItemDisplay({nameFormat(myData), cell, margin,
                                        styleOfEntry(myData.attribute("itemStyle"), index),
                                        myData.attribute("drawBack") != "false"});
}

void HiddenObjectFindTheseDisplay::layOutGrid(std::optional<GridOverrides> overrides) {
    // Overrides replace both counts together and matter only here; the column layout takes none.
    const auto [columns, rows] = overrides.value_or(
        GridOverrides{myData.number("hCount", defaultCount), myData.number("vCount", defaultCount)});
    const CellGrid grid(size(), columns, rows);
    // Entries beyond the last cell are not laid out: a grid of 3 by 3 takes the first nine of
    // eleven.
    for (std::size_t index = 0; index < std::min(itemList.size(), grid.cellCount()); ++index) {
        formatEntry(index, grid.cellSize());
        itemList[index]->setPosition(grid.cornerOf(index));
    }
}

void HiddenObjectFindTheseDisplay::layOutColumn() {
    // All entries are formatted before the sort, since a text width is 0 until the name field
    // exists.
    for (std::size_t index = 0; index < itemList.size(); ++index)
        formatEntry(index, size());
    // The widest name comes first. Entries without a name have width 0, so they go last and keep
    // their order.
    std::ranges::stable_sort(itemList, std::greater(), &HiddenObjectDisplayItem::myTextWidth);
    for (std::size_t index = 0; index < itemList.size(); ++index)
        itemList[index]->setPosition({0, size().height * double(index) / double(itemList.size())});
}

void HiddenObjectFindTheseDisplay::showContinue() {
    // At a font scale of 1.2 the corner lies 150 * 1.2 + 25 = 205 left of the centre and 20 * 1.2
    // + 15 = 39 above it.
    const Point corner =
        Rect::of(size()).center() - continueScaledOffset * GameState::vars().fontScale - continueOffset;
    const auto message = messageLayer->addChild(
        makeGlowingText("Tap to continue", corner, {popupTextFont, continueSize}, SceneTextEffect::FADE));
    // Five minutes, so the message normally stays until a layout removes it.
    message->duration = continueMs;
    message->run();
    listLayer->setAlpha(dimmedAlpha);
}

} // namespace games
