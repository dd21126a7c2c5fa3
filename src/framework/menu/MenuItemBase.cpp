/*
 * Builds an item from its document element and then keeps it in line with the game variables.
 * `setUp` settles the current values first, because the build draws on them, then creates the
 * medium and starts the frame step, and last calls the hook for derived classes. On each frame the
 * optional fading by pointer distance runs before the rules are checked. Text and filters are not
 * part of that step: they change only when `setText` or `applyFilters` runs again.
 */
#include "framework/menu/MenuItemBase.h"

#include "framework/ExternalAPIManager.h"
#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "framework/core/MouseEmulator.h"
#include "framework/core/Utility.h"
#include "framework/menu/MenuScreen.h"
#include "platform/tween/Tween.h"

namespace framework {

using namespace platform;

namespace {

constexpr double pulseHalfSeconds = 0.5;
constexpr double pulseLowAlpha = 0.2;
constexpr double fadeInSeconds = 1;

} // namespace

// The members after `myData` must read the member, not the parameter, which has been moved from.
// This relies on `myData` being declared before them.
MenuItemBase::MenuItemBase(MenuScreen* screen, XmlElement data)
    : menuScreen(screen), myData(std::move(data)), medium(mediumOf(myData)), rules(myData) {}

MenuItemBase::Medium MenuItemBase::mediumOf(const XmlElement& item) {
    constexpr std::pair<std::string_view, Medium> names[] = {{"swf", Medium::Clip},
                                                             {"text", Medium::Text},
                                                             {"bitmap", Medium::Bitmap},
                                                             {"rect", Medium::Rect},
                                                             {"rectFilled", Medium::RectFilled}};
    for (const auto& [name, named] : names) {
        if (item.attribute("medium") == name)
            return named;
    }
    // Tells an element without a medium from one whose medium has an unlisted name.
    return item.has("medium") ? Medium::Unknown : Medium::None;
}

void MenuItemBase::setUp() {
    getDefaultValues();
    create();
    ActionManager::registerAction(*this, "updateFilters", [this] { updateFilters(); });
    // Set after `create` and before `finishSetUp`, so only the latter can rely on it.
    emulatedMouse = MouseEmulator::isConfigured();
    finishSetUp();
}

void MenuItemBase::getDefaultValues() {
    pullValuesFromNode(myData);
    checkForStateOverrides();
}

// Each attribute falls back to the current value, so calls stack up: a `state` with only a text
// changes the text and keeps the colour.
void MenuItemBase::pullValuesFromNode(const XmlElement& element) {
    myAction = element.attribute("action", myAction);
    myColor = element.attribute("color", myColor);
    myRolloverColor = element.attribute("rollover", myRolloverColor);
    myText = element.attribute("text", myText);
    myAlpha = element.number("alpha", myAlpha);
}

void MenuItemBase::checkForStateOverrides() {
    for (const XmlElement& state : myData.children("state")) {
        // A `state` without a variable of its own is tested against the item's. Matches apply in
        // document order, so the last one wins.
        const auto variable = (state.has("varName") ? state : myData).findAttribute("varName");
        if (variable && GameState::equals(*variable, state.attribute("varValue")))
            pullValuesFromNode(state);
    }
}

void MenuItemBase::create() {
    // Comes before the medium, so the pulse runs even when the picture is missing.
    if (myData.attribute("animation") == "pulse")
        fadeOutLoop();
    if (!createMedium())
        return;
    setScaleX(myData.number("scaleX", 1));
    setScaleY(myData.number("scaleY", 1));
    applyFilters();
    readInteractions();
    startOpacity();
    startFrameStep();
    // Applies the rules at once, so the item does not wait for the first frame to be hidden or
    // disabled.
    checkStates();
}

bool MenuItemBase::createMedium() {
    switch (medium) {
    case Medium::Clip:
        if (const auto clip = AssetLibrary::getClip(myData.attribute("id")))
            addChildAt(clip, 0);
        // A missing clip does not end the build, unlike a missing bitmap: rules and frame step
        // still start.
        return true;
    case Medium::Text:
        createText();
        return true;
    case Medium::Bitmap:
        if (const auto picture = findPicture())
            bitmapSprite = add<Bitmap>(picture);
        return bitmapSprite != nullptr;
    case Medium::Rect:
    case Medium::RectFilled:
        // A `state` changes the colour of a text, not this fill.
        drawing().fillRect(Rect::of(box()), parseColor(myData.attribute("color", defaultColor)),
                           medium == Medium::Rect ? 0 : 1);
        return true;
    default:
        return true;
    }
}

void MenuItemBase::createText() {
    setPointerChildren(myData.flag("selectable"));
    textField = add<ItemText>(myData, colorOf(myColor));
    setText();
}

void MenuItemBase::readInteractions() {
    for (const XmlElement& interaction : myData.children("interaction")) {
        // One interaction of this type is enough to turn the fading on. The distance is shared, so
        // the last one given holds for the item.
        interactionAlphaMouse |= interaction.attribute("type") == "alphaMouse";
        interactionAlphaMouseDistance = interaction.number("distance", interactionAlphaMouseDistance);
    }
}

// One pulse takes a second: half down to 0.2 and half back to 1.
void MenuItemBase::fadeOutLoop() {
    tween(*this, pulseHalfSeconds).alpha(pulseLowAlpha).onComplete(*this, [this] { fadeInLoop(); });
}

void MenuItemBase::fadeInLoop() {
    tween(*this, pulseHalfSeconds).alpha(1).onComplete(*this, [this] { fadeOutLoop(); });
}

void MenuItemBase::startOpacity() {
    const bool fadesIn = myData.has("fadeInAfter");
    // A delayed fade starts from 0 and ends at full opacity, whatever `alpha` says.
    setAlpha(fadesIn ? 0 : myData.number("alpha", 1));
    if (fadesIn)
        tween(*this, fadeInSeconds).alpha(1).ease(Ease::CubicOut).delay(myData.number("fadeInAfter"));
}

void MenuItemBase::startFrameStep() {
    // The guard keeps a second call from starting another step beside the running one.
    if (!frameStep.active())
        frameStep = everyFrame(*this, [this] { enterFrame(); });
}

void MenuItemBase::enterFrame() {
    if (interactionAlphaMouse)
        fadeByDistance();
    checkStates();
}

void MenuItemBase::fadeByDistance() {
    const double reach = interactionAlphaMouseDistance;
    const double distance = (pointerPosition() - Point{width() / 2, height() / 2}).length();
    // With a reach of 100, the result is 1 at a distance of 33.3, about 0.67 at 50 and 0 at 83.3.
    // Nearer than a third of the reach the formula exceeds 1, and past five sixths it falls below
    // 0. A reach of 0 never gets to the division.
    setAlpha(distance < reach ? 1 - (distance - reach / 3) / (reach / 2) : 0);
}

void MenuItemBase::checkStates() {
    // Without a verdict the present state stays, so visibility set by other code survives the
    // frame.
    setVisible(rules.visible().value_or(visible()));
    active = rules.enabled().value_or(active);
}

void MenuItemBase::applyFilters() {
    Filters built;
    for (const XmlElement& element : myData.children("filter")) {
        if (const auto filter = getBitmapFilter(element, hoverState()))
            built.push_back(*filter);
    }
    // Replaces the whole list, so filters that no longer apply disappear.
    setFilters(std::move(built));
}

std::string MenuItemBase::getBaseText() const {
    return Utility::replaceText(myText);
}

void MenuItemBase::setText() {
    if (!textField)
        return;
    std::string text = getBaseText();
    if (!GameState::vars().skipTranslations.isTrue()) {
        if (const ExternalAPIManager* bridge = ExternalAPIManager::REFERENCE())
            text = bridge->translateText(std::move(text));
        // Substitutes a second time, since a translation can bring in placeholders that the base
        // text did not have. Line breaks are converted last, so they work in translated text too.
        text = Utility::replaceText(std::move(text));
    }
    textField->show(ItemText::fixXMLNewlines(std::move(text)));
}

Size MenuItemBase::box(Size fallback) const {
    return {myData.number("width", fallback.width), myData.number("height", fallback.height)};
}

Ref<Picture> MenuItemBase::findPicture() const {
    // An `id` settles the matter: if it is not registered, `src` and `source` are not tried. Only
    // the `id` undergoes substitution.
    if (const auto id = myData.findAttribute("id"))
        return AssetLibrary::getBitmap(Utility::replaceText(*id));
    const auto picture = AssetLibrary::getBitmap(myData.attribute("src"));
    return picture ? picture : AssetLibrary::getBitmap(myData.attribute("source"));
}

Shape& MenuItemBase::drawing() {
    // Made on first use, so items that draw nothing carry no empty shape.
    if (!shape) {
        shape = make<Shape>();
        addChildAt(shape, 0);
    }
    return *shape;
}

Rgb MenuItemBase::colorOf(std::string text) {
    return parseColor(Utility::replaceText(std::move(text)));
}

} // namespace framework
