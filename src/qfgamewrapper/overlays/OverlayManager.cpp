/*
 * Owns the list of overlays and passes each game location on to them; every overlay then decides
 * for itself whether to show. In the other direction, the constructor registers the actions that
 * overlay documents can name, which store a variable, open an app page, close an overlay or emit a
 * rewarded-video signal. The static methods work on the shared instance.
 */
#include "qfgamewrapper/overlays/OverlayManager.h"

#include "bridges/net/DeviceSharedObject.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/assets/ActionManager.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

using Given = const ActionManager::Fields&;

// Takes a key and a value. XMLOverlay reads the same shared object when it picks its first menu,
// so a document can steer its next showing. Without a shared object nothing is stored.
void setVar(Given given) {
    if (auto* sharedObject = bridges::DeviceSharedObject::instance()) {
        sharedObject->data().set(given[0], given[1]);
        sharedObject->flush();
    }
}

void openApp(Given given) {
    textDebug("Opening app:" + given[0]);
    if (AppController* controller = QFGameWrapper::appController())
        controller->gameWrapper.onOpenAppPurchasePage(given[0]);
}

} // namespace

OverlayManager::OverlayManager() {
    ActionManager::registerAction(*this, "setVar", 2, setVar);
    ActionManager::registerAction(*this, "openApp", 1, openApp);
    // Both names do the same, with the overlay's name as their field.
    for (const char* name : {"closeOverlay", "close"})
        ActionManager::registerAction(*this, name, 1, [this](Given given) { closeOverlay(given[0]); });
    ActionManager::registerAction(*this, "rewardedVideoFail", 0,
                                  [this](Given) { rewardedVideoFailed.emit(); });
    ActionManager::registerAction(*this, "rewardedVideoSuccess", 0,
                                  [this](Given) { rewardedVideoSucceeded.emit(); });
}

OverlayManager& OverlayManager::getInstance() {
    return statics<OverlayManager>();
}

void OverlayManager::registerOverlay(const std::string& entry) {
    textDebug("registering overlay:" + entry);
    // "promo,bottom,right" calls setAlign("right", "bottom"), since the entry names the vertical
    // side first. "promo,bottom" gives an empty horizontal side, which means the left edge and not
    // the document's `alignX`. "promo" alone leaves both to the document.
    const std::vector<std::string> fields = split(entry, ",");
    const auto overlay = getInstance().overlays.emplace_back(make<XMLOverlay>(fields[0]));
    if (fields.size() > 1)
        overlay->setAlign(fields.size() > 2 ? fields[2] : "", fields[1]);
}

void OverlayManager::checkOverlaysWithGameLocation(const std::string& location) {
    textDebug("Check overlay with location of:" + location);
    for (const Ref<XMLOverlay>& overlay : getInstance().overlays)
        overlay->checkOverlay(location);
}

// Goes by the documents alone: an overlay that the player has closed still counts.
bool OverlayManager::hasOverlayFor(const std::string& location) {
    return std::ranges::any_of(getInstance().overlays,
                               [&](const auto& overlay) { return overlay->isVisibleOn(location); });
}

void OverlayManager::closeOverlay(const std::string& name) {
    for (const Ref<XMLOverlay>& overlay : overlays) {
        if (overlay->overlayName == name) {
            // The mark outlasts this showing, but only the overlays named in
            // `XMLOverlay::staysClosed` heed it. Others return at the next matching location.
            overlay->closedByUser = true;
            overlay->close();
        }
    }
}

} // namespace qfgamewrapper
