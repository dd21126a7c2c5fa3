/*
 * Offers MobileCore's offer wall as an interstitial and shows or hides its corner advert as the
 * game's state changes.
 */
#include "qfgamewrapper/adservices/networks/MobileCoreAd.h"

#include "platform/Application.h"

namespace qfgamewrapper {

using namespace platform;

MobileCoreAd::MobileCoreAd() : SdkInterstitial("mobilecore", {.showCall = "showOfferWall"}) {
    sdk.call("init", {Application::current().service("mobileCoreDeveloperHash"), "DEBUG", "ALL_UNITS"});
    // The error is recognized by the event's level, so this listens to the context directly
    // instead of through `on`.
    sdk.requiredContext().status.connect(*this, [](const StatusEvent& event) {
        if (event.level == "OFFERWALL_SHOW_ERROR")
            interstitials().showBackupAd();
    });
    offerInterstitials();
}

void MobileCoreAd::receiveGameState(const std::string& gameState) {
    if (gameState == "game_end")
        sdk.call("showCornerAd");
    else if (sdk.ask("isCornerAdShowing"))
        sdk.call("hideCornerAd");
}

} // namespace qfgamewrapper
