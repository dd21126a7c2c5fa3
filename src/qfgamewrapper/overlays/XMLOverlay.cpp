/*
 * Loads an overlay's movie, reads the XML document in it and shows the panel at the game locations
 * the document lists. `assetsReady` sets `config`, draws the background and creates `menus`; until
 * then `checkOverlay` only remembers the location. After that, a matching location renders the
 * first menu and puts the overlay on the stage, and another location normally removes it.
 */
#include "qfgamewrapper/overlays/XMLOverlay.h"

#include "bridges/net/DeviceSharedObject.h"
#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/display/Shape.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/assets/AssetLibrary.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

/// How far along one axis a panel lies, where `room` is what it leaves of the canvas.
double aligned(std::string_view alignment, std::string_view farEdge, double room) {
    // With a room of 200, "center" gives 100, the far edge 200 and anything else, an empty string
    // included, 0. A panel larger than the canvas has negative room: -40 gives -20 when centred,
    // so it sticks out equally on both sides.
    if (alignment == "center")
        return room / 2;
    return alignment == farEdge ? room : 0;
}

// Only the exact text "true" counts, such as the "setVar" action can store. A missing key or
// shared object means false.
bool isChosen(const std::string& key) {
    auto* sharedObject = bridges::DeviceSharedObject::instance();
    return sharedObject && sharedObject->data().get(key).textView() == "true";
}

} // namespace

XMLOverlay::XMLOverlay(std::string name) : overlayName(std::move(name)) {
    setName(overlayName);
    const std::string fileName = overlayName + std::string(moduleExtension);
    textDebug("Loading:" + fileName);
    AssetLibrary::loadAssetMovie(fileName, {*this, [this] { assetsReady(); }},
                                 {*this, [this] { loadFailed(); }});
}

void XMLOverlay::setAlign(std::string horizontal, std::string vertical) {
    alignX = std::move(horizontal);
    alignY = std::move(vertical);
}

void XMLOverlay::assetsReady() {
    textDebug("OVERLAY - Assets Loaded:" + overlayName);
    const XmlElement document = readDocument();
    // `menus` stays null on this path, which is what keeps the overlay from ever showing.
    if (!document)
        return loadFailed();
    config = document.child("config");
    // Drawn before the menus are added, so that it lies beneath them.
    drawBackground();
    menus = add<MenuScreenManager>(document, overlayName);
    menus->setPosition(panelPosition());
    // A copy, because `checkOverlay` assigns to `lastLocation` while still using its argument.
    // `menus` must be set by now, or the call would return early.
    if (const auto pending = lastLocation)
        checkOverlay(*pending);
}

void XMLOverlay::loadFailed() const {
    textDebug(overlayName + " failed to load its assets movie.");
}

XmlElement XMLOverlay::readDocument() const {
    const std::string assetName = overlayName + ".xml";
    try {
        // The cast gives null for an asset of another kind as well. The throw ends in the catch
        // below, so a missing document is reported like other file errors and comes back as an
        // empty element.
        const auto asset =
            std::dynamic_pointer_cast<AssetLibrary::Text>(AssetLibrary::getInstance(assetName));
        if (!asset)
            throw FileError(assetName, "the overlay's movie does not hold it");
        return XmlElement::parse(asset->text, assetName);
    } catch (const FileError& error) {
        reportProblem(error.what());
        return {};
    }
}

// Covers the whole canvas, not just the panel, and does not move with `menus`. Other types draw
// nothing.
void XMLOverlay::drawBackground() {
    const XmlElement background = config.child("background");
    const std::string type = background.attribute("type");
    if (type == "black" || type == "white")
        add<Shape>()->fillRect(Rect::of(canvasSize()), type == "black" ? black : white,
                               background.number("alpha"));
}

// Each axis falls back on the document separately. On a canvas 1024 wide, a panel of width 300
// gets x = 724 for "right" and 362 for "center".
Point XMLOverlay::panelPosition() const {
    const Size canvas = canvasSize();
    return {aligned(alignX == useDefault ? config.attribute("alignX") : alignX, "right",
                    canvas.width - config.number("width")),
            aligned(alignY == useDefault ? config.attribute("alignY") : alignY, "bottom",
                    canvas.height - config.number("height"))};
}

bool XMLOverlay::isVisibleOn(const std::string& location) const {
    // The location must equal a whole entry of the comma-separated list; part of one is not
    // enough.
    return menus && std::ranges::count(split(config.attribute("visibleOn"), ","), location) > 0;
}

void XMLOverlay::checkOverlay(const std::string& location) {
    lastLocation = location;
    textDebug("game location:" + location);
    if (!menus)
        return;
    // Each matching location starts again from the first menu, even if the overlay is already
    // showing. With `autoHide` "false", a location that does not match leaves it as it is.
    if (isVisibleOn(location))
        setMenuLocationAndDisplay();
    else if (config.attribute("autoHide") != "false")
        close();
}

// Other overlays ignore `closedByUser` and come back.
bool XMLOverlay::staysClosed() const {
    return closedByUser && (overlayName == "notifyDynamic" || overlayName == "notifyHiddenObject");
}

std::string XMLOverlay::firstMenu() const {
    const XmlElement rule = config.child("initialMenu");
    if (rule.attribute("type") != "determinedByVariable")
        return config.attribute("defaultMenu", "root");
    // With varName="seen", ifTrue="later" and ifFalse="intro", the menu is "later" once "seen" is
    // stored as "true", and "intro" before that.
    return rule.attribute(isChosen(GameConfig::replaceText(rule.attribute("varName"))) ? "ifTrue"
                                                                                       : "ifFalse");
}

void XMLOverlay::setMenuLocationAndDisplay() {
    if (staysClosed())
        return;
    const std::string menu = firstMenu();
    textDebug(overlayName + " Showing Menu " + menu);
    // The menu is built, and its enter actions run, before the overlay goes on the stage.
    showMenu(menu);
    Application::current().stage().addChildAt(refTo(*this), toUnsigned(config.number("layerPosition", 1)));
    fitPanelToStage(*this);
}

void XMLOverlay::showMenu(const std::string& menuId) {
    if (menus)
        menus->renderMenu(menuId);
}

void XMLOverlay::showMoreGames() {
    if (AppController* controller = QFGameWrapper::appController())
        controller->showMoreGames();
}

} // namespace qfgamewrapper
