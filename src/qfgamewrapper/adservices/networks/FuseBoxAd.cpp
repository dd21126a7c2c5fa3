/*
 * Shows FuseBox interstitials in two steps: a request asks whether an advert is available, and the
 * SDK's answer either shows it or brings the backup. Until the session has started, requests go
 * straight to the backup.
 */
#include "qfgamewrapper/adservices/networks/FuseBoxAd.h"

namespace qfgamewrapper {

using namespace platform;

FuseBoxAd::FuseBoxAd() : SdkNetwork("fusebox") {
    sdk.call("startSession", {ALSettings::getSetting("fus")});
    sdk.on("SessionStartReceived", [this](const Value&) { isReady = true; });
    sdk.on("AdAvailabilityRequestAdNotAvialable", [this](const Value&) { checkBackup(); });
    sdk.on("adAvailability", [this](const Value& answer) { onAvailability(answer); });
    sdk.logEvents({"AppConfigurationReceived", "DidCloseInterstitial", "AdAvailabilityRequestError",
                   "AdAvailabilityRequestAdAvialable", "LOGGING", "adShown"});
    offerInterstitials();
}

void FuseBoxAd::showAd(const std::string&) {
    if (!isReady) {
        textDebug("Fusebox, hasn't been initialized yet. Showing backup ad.");
        return interstitials().showBackupAd();
    }
    // Set before the question, since `checkBackup` needs it to tell a wanted advert from an
    // unwanted one.
    adRequested = true;
    sdk.call("checkAdAvailable");
}

void FuseBoxAd::onAvailability(const Value& answer) {
    if (answer["error"].toInt() != 0 || !answer["available"].toBoolean())
        return checkBackup();
    AdNetworkBase::showAd("fuseCallBack");
    sdk.call("showAd");
}

void FuseBoxAd::checkBackup() {
    // Reading and clearing in one step lets the first of two reports show a backup, while the
    // second finds false and only logs.
    if (std::exchange(adRequested, false))
        interstitials().showBackupAd();
    else
        textDebug("Fusebox has no ad, and none is wanted.");
}

} // namespace qfgamewrapper
