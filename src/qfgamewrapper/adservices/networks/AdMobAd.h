#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// The setting "adm" is the ad unit. Each request loads an interstitial, which shows as soon as it is there.
class AdMobAd final : public SdkNetwork {
public:
    AdMobAd();

    void showAd(const std::string& location) override;

private:
    void onFailure(const std::string& reason);
};

} // namespace qfgamewrapper
