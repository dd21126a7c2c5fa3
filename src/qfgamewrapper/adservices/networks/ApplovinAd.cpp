/*
 * Runs AppLovin's interstitials and rewarded videos over one extension, whose load and reward
 * events decide what happens next. A successful rewarded load makes a video available, showing it
 * uses that up, and an accepted reward fetches another. Interstitials keep no such state: they are
 * requested directly, and a failed load leads to the backup.
 */
#include "qfgamewrapper/adservices/networks/ApplovinAd.h"

#include "platform/Application.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr int noFillCode = 204;

constexpr std::pair<std::string_view, const char*> refusals[] = {
    {"QUOTA_EXCEEDED", "over quota"},
    {"REJECTED", "reward rejected by server"},
    {"DECLINED_TO_VIEW", "user declined"},
};

void noteFailure(const std::string& reason) {
    textDebug("AppLovin Ad Failed, " + reason);
}

} // namespace

ApplovinAd::ApplovinAd() : SdkNetwork("applovin") {
    textDebug("Creating Applovin Ad");
    sdk.call("setSdkKey", {Application::current().service("appLovinSdkKey")});
    sdk.call("setVerboseLogging", {true});
    sdk.call("initialize");
    preload();
    sdk.on("adLoad", [this](const Value& notice) { onLoad(notice); });
    sdk.on("reward", [this](const Value& notice) { onReward(notice); });
    offerInterstitials();
    offerRewardedVideo();
}

void ApplovinAd::preload() {
    textDebug("Applovin Preloading Reward Ad");
    sdk.call("preloadRewardedVideo");
}

void ApplovinAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    askedForInterstitial = true;
    sdk.call("showInterstitial");
}

bool ApplovinAd::isRewardedVideoAvailable(const RewardOffer&) {
    record("isRewardVideoAvailable-");
    textDebug(fmt::format("AppLovin isRewardedVideoAvailable?  Returning:{}", rewardedVideoAvailable));
    return rewardedVideoAvailable;
}

void ApplovinAd::showRewardedVideo() {
    // Cleared before the call, so that the same video is not offered twice. Only a later
    // "rewarded" load sets it again.
    rewardedVideoAvailable = false;
    sdk.call("showRewardedVideo");
}

void ApplovinAd::onLoad(const Value& notice) {
    textDebug("AppLovin adLoadEvent with adType:" + notice["adType"].toText());
    if (notice["success"].toBoolean()) {
        // Both kinds of advert report here, but only the rewarded kind is remembered as available.
        if (notice["adType"].textView() == "rewarded")
            rewardedVideoAvailable = true;
        return textDebug("AppLovin was succesful");
    }
    const Value& code = notice["errorCode"];
    noteFailure(code.toInt() == noFillCode ? "no fill." : "for someting else:" + code.toText());
    // The video preloaded at the start can fail before the game has asked for any interstitial,
    // and a backup would then appear unbidden.
    if (askedForInterstitial)
        interstitials().showBackupAd();
}

void ApplovinAd::onReward(const Value& notice) {
    const std::string_view result = notice["result"].textView();
    if (result == "ACCEPTED") {
        rewards().videoSuccess();
        return preload();
    }
    // A result outside the table is logged with its error code instead: "DECLINED_TO_VIEW" gives
    // "user declined", an unknown one "with error:" and the code. Either way the video counts as
    // failed.
    const auto* refusal =
        std::ranges::find_if(refusals, [&](const auto& each) { return each.first == result; });
    noteFailure(refusal != std::end(refusals) ? refusal->second
                                              : "with error:" + notice["errorCode"].toText());
    rewards().videoFail();
}

} // namespace qfgamewrapper
