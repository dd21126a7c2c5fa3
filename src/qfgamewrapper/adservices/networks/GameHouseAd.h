#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// The setting "gho" is the app's id. Where its SDK is not supported it stays out of the mediation.
class GameHouseAd final : public SdkNetwork {
public:
    GameHouseAd() : SdkNetwork("gamehouse") {
        if (!sdk.isSupported())
            return;
        sdk.call("create", {ALSettings::getSetting("gho")});
        sdk.logEvents({"interstitialLoaded", "interstitialFailed", "interstitialDismissed"});
        sdk.call("beginRequestingInterstitials");
        offerInterstitials();
    }

    void showAd(const std::string& location) override {
        AdNetworkBase::showAd(location);
        if (sdk.tryCall("presentInterstitial", {"interstitial"}) != platform::Value("Presented"))
            interstitials().showBackupAd();
    }
};

} // namespace qfgamewrapper
