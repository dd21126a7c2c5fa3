/*
 * Shows one SDK's videos both as interstitials and for rewards. The two ways of showing set
 * showingRewarded, and the single adViewed event reads it to decide whether a result is due. Each
 * asks the SDK for an advert first and, without one, turns to a backup or reports a failure.
 */
#include "qfgamewrapper/adservices/networks/VungleAd.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

/// More than this much of a video earns its reward.
constexpr double rewardedShare = 0.9;

} // namespace

VungleAd::VungleAd() : SdkNetwork("vungle") {
    if (sdk.isSupported()) {
        const std::string appId = ALSettings::getSetting("vun").value_or("");
        textDebug("Vungle Initialized:" + appId);
        sdk.call("create", {appId});
        sdk.call("setIncentivizedBackButtonEnabled", {true});
    } else {
        textDebug("Vungle is not supported: its extension is missing.");
    }
    sdk.on("adStarted", [](const Value&) { textDebug("Vungle onAdStarted"); });
    sdk.on("adFinished",
           [](const Value& productSheet) { textDebug("Vungle on Ad Finished:" + productSheet.toText()); });
    sdk.on("adViewed",
           [this](const Value& view) { onViewed(view["watched"].toNumber(), view["length"].toNumber()); });
    offerInterstitials();
    offerRewardedVideo();
}

void VungleAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    // Clears what an earlier rewarded video may have left, so that viewing this interstitial
    // cannot pay out a reward.
    showingRewarded = false;
    if (!hasAdvert()) {
        textDebug("No Ad available from Vungle.  Showing backup.");
        return interstitials().showBackupAd();
    }
    textDebug("Displaying interstitial ad...");
    sdk.call("displayAd");
}

bool VungleAd::isRewardedVideoAvailable(const RewardOffer&) {
    const bool available = hasAdvert();
    textDebug(fmt::format("Vungle isRewardVideoAvailable:{}", available));
    return available;
}

void VungleAd::showRewardedVideo() {
    // The flag is set before the video is displayed, because onViewed has no other sign of which
    // kind was watched.
    showingRewarded = hasAdvert();
    if (!showingRewarded) {
        textDebug("No rewarded videos are available.");
        return rewards().videoFail();
    }
    textDebug("Calling rewarded vungle video");
    constexpr bool closable = true;
    sdk.call("displayIncentivizedAd", {"", closable});
}

void VungleAd::onViewed(double watched, double length) {
    textDebug(fmt::format("Vungle Ad Complete.  Was it rewarded:{}", showingRewarded));
    // Interstitials end here. The exchange also makes a second adViewed for the same rewarded
    // video report nothing.
    if (!std::exchange(showingRewarded, false))
        return;
    textDebug("Calculating Length");
    textDebug(fmt::format("Watched:{}", watched));
    textDebug(fmt::format("Length:{}", length));
    textDebug(fmt::format("watched{} of {} second video.", watched, length));
    // The share must exceed the limit: 28 of 30 seconds is about 0.93 and earns the reward, while
    // 27 of 30 is 0.9 and fails.
    const bool earned = watched / length > rewardedShare;
    textDebug(earned ? "reward success" : "reward fail");
    if (earned)
        rewards().videoSuccess();
    else
        rewards().videoFail();
}

} // namespace qfgamewrapper
