#pragma once

#include "bridges/airconnector/Tessel.h"
#include "qfgamewrapper/adservices/IInterstitialAdManager.h"

namespace qfgamewrapper {

/// Leaves interstitials to the publisher's mediation: no skip rule applies, and no adapter is ever asked.
class InterstitialAdManagerTessel final : public IInterstitialAdManager {
public:
    InterstitialAdManagerTessel();

    void showAd(const std::string& location, AdRequest request = AdRequest::Normal) override;
    void receiveGameState(const std::string&) override { note("receiveGameState"); }
    void gameEnd() override { note("gameEnd"); }
    void includeAdProvider(AdNetworkBase&) override { note("includeAdProvider"); }
    void showBackupAd() override { note("showBackupAd"); }

    /// Passes the outcomes of interstitials on to the game. The bridge has one target, the rewarded
    /// manager's.
    static void listenTo(bridges::TesselEventDispatcher& events);

private:
    static void note(std::string_view operation);

    bridges::Tessel& tessel = bridges::Tessel::getInstance();
};

} // namespace qfgamewrapper
