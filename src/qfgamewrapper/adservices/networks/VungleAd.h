#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// The setting "vun" is the app's id. Its one kind of video serves as an interstitial and for rewards.
class VungleAd final : public SdkNetwork {
public:
    VungleAd();

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable(const RewardOffer& offer) override;
    void showRewardedVideo() override;

private:
    bool hasAdvert() { return sdk.ask("isAdAvailable"); }
    /// Both in seconds.
    void onViewed(double watched, double length);

    bool showingRewarded = false;
};

} // namespace qfgamewrapper
