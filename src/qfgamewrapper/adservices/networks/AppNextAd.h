#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// The setting "apn" is the app's id. The SDK reports no failure, so it never asks for a backup.
class AppNextAd final : public SdkInterstitial {
public:
    AppNextAd() : SdkInterstitial("appnext", {.showCall = "showPopup"}) {
        sdk.call("init", {ALSettings::getSetting("apn")});
        sdk.call("setEmailOffer", {false});
        offerInterstitials();
    }
};

} // namespace qfgamewrapper
