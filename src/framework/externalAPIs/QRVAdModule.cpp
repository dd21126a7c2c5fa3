/*
 * Shows one advert popup at a time over a dark veil and reports each stage of its life through
 * `reported`. `showAdPopup` removes the old popup, builds the new one from the module's manifest,
 * arms its close button and timers, and then puts it on display. `popup` is the shared state:
 * while it is null, resizing lays out nothing and closing does nothing.
 */
#include "framework/externalAPIs/QRVAdModule.h"

#include "framework/core/Loading.h"
#include "framework/externalAPIs/ExternalQRVAdsAPI.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/Schedule.h"
#include "platform/modules/Module.h"

namespace framework {

using namespace platform;

namespace {

using Api = ExternalQRVAdsAPI;

constexpr double veilAlpha = 0.6;

} // namespace

void QRVAdModule::registerClass(ClassRegistry& classes) {
    classes.defineMain("QRVAds", [](const Ref<Module>& module) { return make<QRVAdModule>(module); });
}

QRVAdModule::QRVAdModule(Ref<Module> module) : module(std::move(module)) {}

void QRVAdModule::setComponentSize(Size size) {
    area = size;
    if (popup)
        layOut();
}

void QRVAdModule::init(Stage* root, std::string referringAddress, std::string id) {
    displayRoot = root;
    referrer = std::move(referringAddress);
    gameId = std::move(id);
    // Posted, so that a listener connected right after `init` returns still hears it.
    post(*this, [this] { reported.emit(Api::EVT_API_READY); });
}

void QRVAdModule::showAdPopup(const std::string& format, double closableAfterMs, double closesAfterMs) {
    // The old popup goes, and is reported closed, even if the new one then cannot be built.
    close();
    popup = buildPopup(format);
    if (!popup)
        return reported.emit(Api::EVT_AD_LOADING_ERROR);

    popup->followed.connect(*this, [this] { reported.emit(Api::EVT_AD_CLICKED); });
    offerClosing(closableAfterMs, closesAfterMs);
    layOut();
    reported.emit(Api::EVT_AD_LOADED);
    reported.emit(Api::EVT_AD_SHOWN);
}

Ref<Advert> QRVAdModule::buildPopup(const std::string& format) const {
    Ref<Advert> built;
    for (const XmlElement& description : module->manifest().child("movie").children("container")) {
        // A further container of the same name is tried only while none has been built.
        if (!built && description.attribute("name") == format)
            tryUsingFile([&] { built = make<Advert>(*module, description); });
    }
    // A popup that cannot be closed would lock the player out of the game.
    return built && built->findByName("btn_close") ? built : nullptr;
}

void QRVAdModule::offerClosing(double closableAfterMs, double closesAfterMs) {
    // `buildPopup` has made sure that the button exists. Both delays count from here: with 5000
    // and 15000 the button appears after 5 seconds and the popup closes by itself after 15.
    Node& button = *popup->findByName("btn_close");
    button.setVisible(false);
    afterMs(button, closableAfterMs, [&button] { button.setVisible(true); });
    button.click.connect(*this, [this](PointerEvent& event) {
        // Otherwise the click would travel on to the popup around the button.
        event.stopPropagation();
        close();
    });
    if (closesAfterMs > 0)
        afterMs(*popup, closesAfterMs, [this] { close(); });
}

void QRVAdModule::layOut() {
    removeChildren();
    add<Shape>()->fillRect(Rect::of(area), black, veilAlpha);
    // Subtracting the centre of the popup's own bounds also centres artwork that does not begin at
    // its origin. In an area of 800 x 600, bounds of 300 x 250 from the origin give 400 - 150 =
    // 250 and 300 - 125 = 175.
    addChild(popup)->setPosition(Rect::of(area).center() - popup->localBounds().center());
}

void QRVAdModule::close() {
    // Emptied before the signal, so that a popup is reported closed once, whether the button, the
    // timer or a new popup ends it.
    if (!std::exchange(popup, nullptr))
        return;
    removeChildren();
    reported.emit(Api::EVT_AD_CLOSED);
}

} // namespace framework
