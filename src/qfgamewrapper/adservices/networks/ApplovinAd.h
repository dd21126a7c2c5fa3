#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// Loads each interstitial when it is asked for, and a rewarded video ahead: one at the start, and the next
/// after each reward that was accepted.
class ApplovinAd final : public SdkNetwork {
public:
    ApplovinAd();

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable(const RewardOffer& offer) override;
    void showRewardedVideo() override;

private:
    void preload();
    void onLoad(const platform::Value& notice);
    void onReward(const platform::Value& notice);

    bool rewardedVideoAvailable = false;
    /// From then on every failed load brings a backup.
    bool askedForInterstitial = false;
};

} // namespace qfgamewrapper
