#pragma once

#include "qfgamewrapper/adservices/networks/AdSdk.h"

namespace qfgamewrapper {

/// Starts the service that shows an advert after the player has left the app. That follows the app's coming
/// and going by itself, and no manager knows of it.
class MoPubPostitialAd final : public platform::Object {
public:
    MoPubPostitialAd() { service.call("getInstance"); }

private:
    AdSdk service{"postitial"};
};

} // namespace qfgamewrapper
