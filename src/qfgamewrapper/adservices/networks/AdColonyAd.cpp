/*
 * Connects the SDK's rewarded videos to the reward manager. The constructor configures the SDK
 * where it is supported and offers the adapter either way. Showing a video only starts it: the
 * result arrives later as a status code, which `onStatus` turns into success or failure.
 */
#include "qfgamewrapper/adservices/networks/AdColonyAd.h"

#include "platform/base/Strings.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

AdColonyAd::AdColonyAd() : SdkNetwork("adcolony") {
    textDebug("Creating AdColony Manager");
    if (supported) {
        const auto appId = ALSettings::getSubSetting("adc", "appID");
        // Connected before `configure`, so a status sent during the set-up is not missed.
        sdk.requiredContext().status.connect(*this, [](const StatusEvent& event) { onStatus(event.code); });
        sdk.call("configure", {"1.0", appId, rewardZone});
        textDebug("Adcolony Configure complete.  Using appID:" + appId.value_or("null") +
                  " and zoneID:" + rewardZone.value_or("null"));
    }
    offerRewardedVideo();
}

bool AdColonyAd::hasVideo() {
    return supported && sdk.ask("isV4VCAvailable", {rewardZone});
}

bool AdColonyAd::isRewardedVideoAvailable(const RewardOffer&) {
    const bool available = hasVideo();
    textDebug(fmt::format("AdColony isRewardVideoAvailable:{}", available));
    return available;
}

void AdColonyAd::showRewardedVideo() {
    // Checked again because a video may have gone since the game asked; reporting the failure lets
    // the manager end the request.
    if (!hasVideo()) {
        textDebug("AdColony reward video not available");
        return rewards().videoFail();
    }
    constexpr bool showPopUp = false;
    sdk.call("showV4VC", {rewardZone, showPopUp});
}

void AdColonyAd::onStatus(const std::string& code) {
    textDebug("AdColony: StatusEvent:" + code);
    if (!contains(code, "V4VCReward"))
        return;
    const std::vector<std::string> fields = split(code, "|");
    // "V4VCReward|true" is a success; another second field, or none, is a failure.
    if (fields.size() > 1 && fields[1] == "true")
        rewards().videoSuccess();
    else
        rewards().videoFail();
}

} // namespace qfgamewrapper
