#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// A network that also takes over the app's way out and its more-games page. It never asks for a backup.
class HualeAd final : public SdkInterstitial {
public:
    /// Must come before the app controller, which then never hears the back key.
    HualeAd();

    /// False unless the build has this network and its page has opened.
    static bool openMoreGamesPage();
};

} // namespace qfgamewrapper
