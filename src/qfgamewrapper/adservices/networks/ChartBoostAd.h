#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// The settings "cbi" and "cbs" are the app's id and signature.
class ChartBoostAd final : public SdkInterstitial {
public:
    ChartBoostAd()
        : SdkInterstitial("chartboost",
                          {.showCall = "showInterstitial", .failureEvent = "didFailToLoadInterstitial"}) {
        sdk.call("init", {ALSettings::getSetting("cbi"), ALSettings::getSetting("cbs")});
        sdk.on("didShowInterstitial", [](const platform::Value& location) {
            textDebug("chartboost event: didShowInterstitial " + location.toText());
        });
        offerInterstitials();
    }
};

} // namespace qfgamewrapper
