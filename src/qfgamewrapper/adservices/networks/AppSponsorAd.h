#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// The setting "aps" is the zone. It loads once in a run.
class AppSponsorAd final : public SdkInterstitial {
public:
    AppSponsorAd()
        : SdkInterstitial("appsponsor", {.showCall = "presentAd",
                                         .readyQuestion = "isReady",
                                         .loggedEvents = {"didCacheInterstitial", "didFailToLoad",
                                                          "willAppear", "willDisappear"}}) {
        sdk.call("createInterstitial", {ALSettings::getSetting("aps")});
        sdk.call("load");
        offerInterstitials();
    }
};

} // namespace qfgamewrapper
