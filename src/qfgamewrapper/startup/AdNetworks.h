#pragma once

#include "qfgamewrapper/adservices/IInterstitialAdManager.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"

namespace qfgamewrapper {

/// The two ad managers and the build's networks, which last for the run.
class AdNetworks {
public:
    /// Each is made in a step of its own, whose failure stops no other.
    void setupImmediateAdNetworks();

    // Null where its creation has failed.
    platform::Ref<IInterstitialAdManager> interstitialAdManager;
    platform::Ref<IRewardAdManager> rewardAdManager;

private:
    void createManagers();

    std::vector<platform::Ref<platform::Object>> networks;
};

} // namespace qfgamewrapper
