/*
 * Builds a menu item from its XML element: default values, then the element's attributes over
 * them, then the content for its medium with scale, filters and alpha. Subclasses change single
 * steps by overriding the virtual methods. Text passes through GameConfig each time it is set, so
 * a later `updateText` can pick up changed values.
 */
#include "qfgamewrapper/menu/MenuItemBase.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/assets/AssetLibrary.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

// An attribute that is missing keeps the value of `shadow`, so results can be layered: defaults,
// then the filter element, then its rollover child.
DropShadowFilter overridden(const DropShadowFilter& shadow, const XmlElement& by) {
    return {.color = by.has("color") ? parseColor(by.attribute("color")) : shadow.color,
            .alpha = by.number("alpha", shadow.alpha),
            .blurX = by.number("blurX", shadow.blurX),
            .blurY = by.number("blurY", shadow.blurY),
            .strength = by.number("strength", shadow.strength),
            .quality = toInt(by.number("quality", shadow.quality)),
            .distance = by.number("distance", shadow.distance),
            .angle = by.number("angle", shadow.angle)};
}

} // namespace

MenuItemBase::MenuItemBase(MenuScreen& screen, XmlElement myData)
    : myData(std::move(myData)), screen(screen) {}

// The order matters: each attribute falls back on what `values` already holds, and `create` reads
// the outcome.
void MenuItemBase::build() {
    getDefaultValues();
    pullValuesFromNode();
    create();
}

void MenuItemBase::pullValuesFromNode() {
    values = {.action = myData.attribute("action", values.action),
              .color = myData.attribute("color", values.color),
              .text = myData.attribute("text", values.text),
              .fontsize = myData.attribute("fontsize", values.fontsize),
              .align = myData.attribute("align", values.align),
              .alpha = myData.number("alpha", values.alpha)};
}

void MenuItemBase::create() {
    // An unknown medium adds no content, yet scale, filters and alpha are still set. A "rect" is
    // filled with alpha 0, so it has its size but is not seen, while "rectFilled" is opaque before
    // the item's own alpha.
    const std::string medium = myData.attribute("medium");
    if (medium == "text")
        createText();
    else if (medium == "bitmap")
        add<Bitmap>(AssetLibrary::getBitmapData(myData.attribute("source")));
    else if (medium == "rect" || medium == "rectFilled")
        add<Shape>()->fillRect(Rect::of(authoredSize()), parseColor(values.color), medium == "rect" ? 0 : 1);
    setScaleX(myData.number("scaleX", 1));
    setScaleY(myData.number("scaleY", 1));
    applyFilters();
    setAlpha(values.alpha);
}

// The list is made anew in document order and replaces the former one, so nothing of the previous
// look stays. Elements that give no filter are skipped.
void MenuItemBase::showFilters(Look look) {
    Filters list;
    for (const XmlElement& element : myData.children("filter")) {
        if (const auto filter = getBitmapFilter(element, look))
            list.push_back(*filter);
    }
    setFilters(std::move(list));
}

std::optional<Filter> MenuItemBase::getBitmapFilter(const XmlElement& filter, Look look) const {
    constexpr DropShadowFilter defaults{.blurX = 5, .blurY = 5, .strength = 2, .quality = 3, .distance = 0};
    if (filter.attribute("type") != "dropShadow")
        return std::nullopt;
    const DropShadowFilter shadow = overridden(defaults, filter);
    // With blurX="8" on the filter and strength="4" on its rollover child, the plain look has
    // blurX 8, blurY 5 and strength 2. Rollover keeps both blurs and raises strength to 4.
    return look == Look::Rollover ? overridden(shadow, filter.child("rollover")) : shadow;
}

void MenuItemBase::createText() {
    // A repeated call replaces the field instead of adding a second.
    if (textField)
        textField->removeFromParent();
    textField = make<TextField>("", TextFormat{.font = "Cooper Black",
                                               .size = parseNumber(values.fontsize),
                                               .color = parseColor(values.color),
                                               .bold = myData.flag("bold"),
                                               .align = parseTextAlign(values.align),
                                               .leading = myData.number("leading")});
    if (myData.attribute("embedFont") == "false")
        textField->setFontSource(FontSource::Device);
    textField->setSelectable(myData.flag("selectable"));
    setPointerChildren(myData.flag("selectable"));
    textField->setWordWrap(true);
    // Wrapping and size are settled before `setText`, which measures the height of the wrapped
    // text.
    textField->setSize(authoredSize());
    setText();
    // Index 0 puts the text beneath the item's other children.
    addChildAt(textField, 0);
}

void MenuItemBase::updateText() {
    if (textField)
        setText();
}

void MenuItemBase::setText() {
    const std::string text = fixXMLNewlines(GameConfig::replaceText(getBaseText()));
    // An unchanged text also keeps its position, since the box never changes size.
    if (text == textField->text())
        return;
    textField->setText(text);
    // Centres the text vertically, one unit higher. In a box 40 high, text 24 high gets y = (40 -
    // 24) / 2 - 1 = 7, and text 50 high gets -6, reaching past both edges.
    textField->setY((authoredSize().height - textField->textHeight()) / 2 - 1);
}

std::string MenuItemBase::fixXMLNewlines(const std::string& text) const {
    // Turns a written backslash and "n" into a real line break. It runs after GameConfig's
    // replacement, so inserted values are covered too.
    return replaceAll(text, "\\n", "\n");
}

void MenuItemBase::traceParents() const {
    for (const Container* node = parent(); node; node = node->parent())
        trace(fmt::format("\"{}\" at {}, {}", node->name(), node->x(), node->y()));
}

} // namespace qfgamewrapper
