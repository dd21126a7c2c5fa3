#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// The network knows the app by its package name.
class AdBudizAd final : public SdkInterstitial {
public:
    AdBudizAd() : SdkInterstitial("adbudiz", {.showCall = "showAd", .failureEvent = "didFailToShowAd"}) {
        sdk.call("cacheAds");
        sdk.call("setPublisherKey", {"air." + ALSettings::applicationId()});
        offerInterstitials();
    }
};

} // namespace qfgamewrapper
