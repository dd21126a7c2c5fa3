/*
 * Holds what networks with per-user offers share: finding a user id, starting once it is known,
 * and answering from `ready` whether a video can be shown. The derived network's reports set that
 * flag, and showing goes to its `showOffer` or ends as a failed video.
 */
#include "qfgamewrapper/adservices/networks/OfferNetwork.h"

#include "bridges/tavi/TAVI.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

using bridges::TAVI;

OfferNetwork::OfferNetwork(std::string name, std::string label)
    : AdNetworkBase(std::move(name)), label(std::move(label)) {
    textDebug("Creating " + this->label + " Manager");
}

void OfferNetwork::requestUserId() {
    textDebug(label + " Manager - get the Ad Id");
    // The handler is in place before the request, so even an immediate answer is caught.
    identifier.onStatus("advertisingId", [this](const Value& answer) {
        // Marked before `start` runs, so a second answer is ignored even if the first start
        // failed.
        if (!std::exchange(identified, true))
            guarded("Error starting " + label, [&] { start(userIdFrom(answer.textView())); });
    });
    identifier.tryCall("requestAdvertisingId");
}

std::string OfferNetwork::userIdFrom(std::string_view advertisingId) const {
    // Without a usable identifier the id is joined from two parts: "a.b" and "7" give "a.b::7",
    // and a missing part is left empty.
    if (!advertisingId.empty() && advertisingId != "limited") {
        textDebug(label + " Manager - using Id from Google");
        return std::string(advertisingId);
    }
    textDebug(label + " Manager - hacking Id");
    return TAVI::getPackageName().value_or("") + "::" + TAVI::getTAVI().value_or("");
}

bool OfferNetwork::isRewardedVideoAvailable(const RewardOffer&) {
    textDebug(fmt::format("{} isRewardVideoAvailable: {}", label, ready));
    return ready;
}

void OfferNetwork::showRewardedVideo() {
    if (ready) {
        announce("showingRewardVideo-");
        return showOffer();
    }
    textDebug(label + " reward video not available");
    announce("showAttemptFail-");
    rewards().videoFail();
}

void OfferNetwork::onOffersAvailable() {
    announce("onOffersAvailable-");
    ready = true;
}

void OfferNetwork::onNoOffersAvailable() {
    announce("onNoOffersAvailable-");
    ready = false;
}

void OfferNetwork::onError() {
    announce("onError-");
    ready = false;
}

} // namespace qfgamewrapper
