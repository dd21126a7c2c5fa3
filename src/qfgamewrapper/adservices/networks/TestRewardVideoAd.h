#pragma once

#include "qfgamewrapper/adservices/AdNetworkBase.h"

namespace qfgamewrapper {

/// A network for trying rewards out. It always has a video, which is the promotion overlay of the location
/// "rewardedVideoTesting"; that overlay's actions give the result.
class TestRewardVideoAd final : public AdNetworkBase {
public:
    static constexpr auto name = "testRewardVideoAd";

    TestRewardVideoAd();

    bool isRewardedVideoAvailable(const RewardOffer&) override { return true; }
    void showRewardedVideo() override;
};

} // namespace qfgamewrapper
