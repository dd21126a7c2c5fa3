#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// The setting "zap" is the publisher key.
class HeyzapAd final : public SdkInterstitial {
public:
    HeyzapAd()
        : SdkInterstitial(
              "heyzap",
              {.showCall = "showInterstitial", .failureEvent = "failed", .loggedEvents = {"fetch_failed"}}) {
        sdk.call("start", {ALSettings::getSetting("zap")});
        offerInterstitials();
    }
};

} // namespace qfgamewrapper
