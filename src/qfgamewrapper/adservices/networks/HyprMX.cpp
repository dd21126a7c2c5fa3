/*
 * Keeps asking HyprMX for offers and turns its events into availability and reward results. Once
 * the user's id is known, `start` sets up the bridge and makes the first poll; each report then
 * starts a timer or, after a video, polls again. The two timers share one handler.
 */
#include "qfgamewrapper/adservices/networks/HyprMX.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"

namespace qfgamewrapper {

using namespace platform;

using Bridge = bridges::HyprMXExtension;

HyprMX::HyprMX() : OfferNetwork("hyprmx", "HyprMX") {
    for (Timer* timer : {&retryTimer, &refreshTimer})
        timer->ticked.connect(*this, [this] { recheck(); });
    requestUserId();
}

void HyprMX::start(const std::string& userId) {
    const auto distributorId = ALSettings::getSubSetting("hyp", "distributorId");
    const auto propertyId = ALSettings::getSubSetting("hyp", "propertyId");
    bridge.overrideUserId(userId);
    bridge.init(distributorId, propertyId);
    bridge.reported.connect(*this, [this](const std::string& event) { onReport(event); });
    textDebug("HyprMX Configure complete.  Using d: " + distributorId.value_or("null") +
              " p: " + propertyId.value_or("null"));
    offerRewardedVideo();
    // If anything above throws, this stays false and `resume` starts no timer.
    started = true;
    announce("startupCheck-");
    poll();
    textDebug("HyprMX Manager - init complete");
}

void HyprMX::onReport(const std::string& event) {
    if (event == Bridge::EVENT_OFFER_AVAILABLE) {
        onOffersAvailable();
        refreshTimer.start();
    } else if (event == Bridge::EVENT_NO_OFFERS_AVAILABLE) {
        onNoOffersAvailable();
        retryTimer.start();
    } else if (event == Bridge::EVENT_ERROR) {
        onError();
        retryTimer.start();
    } else {
        // What is left concerns a video that was shown; an event unknown there too is ignored.
        onOutcome(event);
    }
}

void HyprMX::onOutcome(const std::string& event) {
    if (event == Bridge::EVENT_OFFER_COMPLETED) {
        record("rewardComplete-");
        textDebug("HyprMX: Reward successfully completed!");
        rewards().videoSuccess();
        poll();
    } else if (event == Bridge::EVENT_OFFER_CANCELLED || event == Bridge::EVENT_USER_OPTED_OUT ||
               event == Bridge::EVENT_NO_CONTENT_AVAILABLE) {
        recordEvent("rewardFail-hyprmx-" + event);
        textDebug("HyprMX: Reward Failed: " + event);
        rewards().videoFail();
        poll();
    }
}

void HyprMX::recheck() {
    // Either tick stops both timers, so the answer to the new poll alone decides the next wait:
    // 600,000 ms after offers, 120,000 ms after none or an error.
    retryTimer.stop();
    refreshTimer.stop();
    announce("recheckFromTimer-");
    poll();
}

void HyprMX::poll() {
    announce("pollRewardReady-");
    // Until the SDK answers, no video counts as available, even if the last poll found one.
    ready = false;
    bridge.prepare();
}

void HyprMX::resume() {
    // The app can resume before the advertising identifier has arrived, and a tick would then call
    // `prepare` on a bridge that was never initialized.
    if (started)
        retryTimer.start();
}

} // namespace qfgamewrapper
