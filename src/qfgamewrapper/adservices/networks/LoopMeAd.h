#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// The setting "loo" is the app's key. It loads once in a run.
class LoopMeAd final : public SdkInterstitial {
public:
    LoopMeAd()
        : SdkInterstitial("loopme", {.showCall = "show",
                                     .readyQuestion = "isReady",
                                     .loggedEvents = {"loaded", "loadFailed", "willShow", "shown", "hidden",
                                                      "clicked", "leftApp", "videoEnded", "expired"}}) {
        sdk.call("createInterstitial", {ALSettings::getSetting("loo")});
        sdk.call("load");
        offerInterstitials();
    }
};

} // namespace qfgamewrapper
