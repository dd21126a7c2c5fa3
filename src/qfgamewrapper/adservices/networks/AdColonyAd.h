#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// The setting "adc" holds `appID` and `rewardZone`. Where its SDK is not supported it has no video.
class AdColonyAd final : public SdkNetwork {
public:
    AdColonyAd();

    bool isRewardedVideoAvailable(const RewardOffer& offer) override;
    void showRewardedVideo() override;

private:
    bool hasVideo();
    static void onStatus(const std::string& code);

    const std::optional<std::string> rewardZone = ALSettings::getSubSetting("adc", "rewardZone");
    const bool supported = sdk.isSupported();
};

} // namespace qfgamewrapper
