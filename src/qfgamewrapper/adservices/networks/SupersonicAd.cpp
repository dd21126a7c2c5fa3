/*
 * Serves rewarded video from an SDK that reports its offers and results as events. Construction
 * asks for a user id; start then takes that id, initialises the SDK's video unit and connects the
 * handlers. The count of ad units and later noMoreOffers events set the availability, and the
 * credited flag turns the credit and close events of one video into a single result.
 */
#include "qfgamewrapper/adservices/networks/SupersonicAd.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"

namespace qfgamewrapper {

using namespace platform;

SupersonicAd::SupersonicAd() : OfferNetwork("supersonic", "Supersonic") {
    sdk.call("init");
    requestUserId();
}

void SupersonicAd::start(const std::string& userId) {
    sdk.call("initRewardedVideo", {ALSettings::getSubSetting("ssa", "applicationKey"), userId});
    sdk.on("initSuccess", [this](const Value& adUnits) { onInitialized(adUnits.toInt()); });
    sdk.on("initFail", [this](const Value& message) {
        onError();
        announceEvent("errorDetails-" + message.toText());
    });
    sdk.on("noMoreOffers", [this](const Value&) { onNoOffersAvailable(); });
    sdk.on("adCredited", [this](const Value& message) { onCredited(message.toText()); });
    sdk.on("adClosed", [this](const Value&) { onClosed(); });
    offerRewardedVideo();
}

void SupersonicAd::onInitialized(int adUnits) {
    // A start that succeeds with zero ad units still leaves nothing to show, so it counts as
    // having no offers.
    if (adUnits <= 0)
        return onNoOffersAvailable();
    onOffersAvailable();
    textDebug("offerCount-" + std::to_string(adUnits));
}

void SupersonicAd::showOffer() {
    // A credit that came late for the last video must not swallow this one's result.
    credited = false;
    sdk.call("showRewardedVideo");
}

void SupersonicAd::onCredited(const std::string& message) {
    record("rewardComplete-");
    textDebug("rewardComplete-" + networkName + " (" + message + ")");
    credited = true;
    rewards().videoSuccess();
}

void SupersonicAd::onClosed() {
    // After a credit the success has already been reported, so this close only clears the flag.
    if (std::exchange(credited, false))
        return;
    announce("rewardFail-");
    rewards().videoFail();
}

} // namespace qfgamewrapper
