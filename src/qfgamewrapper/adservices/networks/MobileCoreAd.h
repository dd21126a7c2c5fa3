#pragma once

#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

/// Its interstitial is an offer wall, and it keeps an advert in a corner of the game's end screen.
class MobileCoreAd final : public SdkInterstitial {
public:
    MobileCoreAd();

    void receiveGameState(const std::string& gameState) override;
};

} // namespace qfgamewrapper
