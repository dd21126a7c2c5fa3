/*
 * Hands each interstitial request to Tessel and turns its events into messages for the game.
 * Showing and listening are separate: showAd only starts the advert, and the outcome arrives
 * through the dispatcher given to listenTo.
 */
#include "qfgamewrapper/adservices/tessel/InterstitialAdManagerTessel.h"

#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::TesselEvent;

InterstitialAdManagerTessel::InterstitialAdManagerTessel() {
    note("constructor");
}

void InterstitialAdManagerTessel::showAd(const std::string&, AdRequest) {
    note("showAd");
    guarded("Error showing an ad from Tessel", [this] { tessel.showInterstitialAd(); });
}

void InterstitialAdManagerTessel::listenTo(bridges::TesselEventDispatcher& events) {
    // The handlers keep views, not copies, so type and message must be texts that outlive the
    // dispatcher.
    const auto relay = [&events](std::string_view type, std::string_view message) {
        events.on(type, [type, message](const std::string&) {
            note(type);
            if (!message.empty())
                tellGame(message);
        });
    };
    // With an empty message the event is only logged, as availability is no outcome.
    relay(TesselEvent::TESSEL_INTERSTITIAL_ADS_AVAILABLE, {});
    relay(TesselEvent::TESSEL_INTERSTITIAL_AD_DISMISSED, INTERSTITIAL_DISMISSED);
    relay(TesselEvent::TESSEL_INTERSTITIAL_AD_FAILED, INTERSTITIAL_FAILED);
}

void InterstitialAdManagerTessel::note(std::string_view operation) {
    textDebug("InterstitialAdManagerTessel:: " + std::string(operation));
}

} // namespace qfgamewrapper
