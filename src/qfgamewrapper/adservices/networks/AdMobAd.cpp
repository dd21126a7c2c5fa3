/*
 * Sets up the AdMob extension and joins the interstitial mediation. A request is a single call
 * that both loads and shows, so a failure is heard of only later, through an event that passes the
 * turn to the backup advert.
 */
#include "qfgamewrapper/adservices/networks/AdMobAd.h"

#include "qfgamewrapper/adservices/AdReports.h"

namespace qfgamewrapper {

using namespace platform;

AdMobAd::AdMobAd() : SdkNetwork("admob") {
    if (sdk.isSupported())
        sdk.call("init", {ALSettings::getSetting("adm")});
    else
        textDebug("admob is not supported.");
    // `on` throws without the extension, which ends the constructor before the network is offered.
    sdk.on("FAILED_TO_RECEIVE_AD", [this](const Value& reason) { onFailure(reason.toText()); });
    sdk.logEvents({"RECEIVED_AD", "SCREEN_PRESENTED", "SCREEN_DISMISSED", "LEAVE_APPLICATION"});
    offerInterstitials();
}

void AdMobAd::showAd(const std::string&) {
    constexpr bool showWhenLoaded = true;
    sdk.call("loadInterstitial", {ALSettings::getSetting("adm"), showWhenLoaded});
}

void AdMobAd::onFailure(const std::string& reason) {
    announce("adFailed-");
    recordEvent("adFailed-" + networkName + '-' + reason);
    interstitials().showBackupAd();
}

} // namespace qfgamewrapper
