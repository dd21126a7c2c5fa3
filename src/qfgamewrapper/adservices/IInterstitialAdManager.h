#pragma once

#include "platform/events/Object.h"

#include <string>

namespace qfgamewrapper {

class AdNetworkBase;

/// A forced interstitial is shown even while a game service holds adverts back.
enum class AdRequest { Normal, Forced };

/// Decides whether a full-screen advert is shown, and by which network.
class IInterstitialAdManager : public platform::Object {
public:
    virtual void showAd(const std::string& location, AdRequest request = AdRequest::Normal) = 0;
    virtual void receiveGameState(const std::string& gameState) = 0;
    virtual void gameEnd() = 0;
    /// The adapter must last for the run.
    virtual void includeAdProvider(AdNetworkBase& adapter) = 0;
    /// The network that was asked last cannot show.
    virtual void showBackupAd() = 0;
};

} // namespace qfgamewrapper
