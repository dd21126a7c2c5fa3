#pragma once

#include "qfgamewrapper/adservices/AdNetworkBase.h"
#include "qfgamewrapper/adservices/interstitial/NetworkWeights.h"
#include "qfgamewrapper/adservices/interstitial/SkipRules.h"

namespace qfgamewrapper {

/// Our own interstitial mediation. A request that passes the skip rules goes to a network drawn by the
/// server's weights, and from one that cannot fill it on to the next.
class InterstitialAdManager final : public IInterstitialAdManager {
public:
    InterstitialAdManager();

    void showAd(const std::string& location, AdRequest request = AdRequest::Normal) override;
    /// A state that the setting "gta" lists asks for an interstitial by itself.
    void receiveGameState(const std::string& gameState) override;
    void gameEnd() override {}
    void includeAdProvider(AdNetworkBase& adapter) override;
    /// Ignored unless the latest request is with a network.
    void showBackupAd() override;

private:
    /// The registered adapters that still live, in the order of registration's last shuffle.
    std::vector<AdNetworkBase*> livingProviders() const;
    AdNetworkBase* findNetwork(const std::string& name) const;
    AdNetworkBase* getNetworkByName(const std::string& name) const;
    AdNetworkBase* chooseNetwork() const;
    std::optional<std::string> drawUntriedNetwork() const;
    void fallBackOnListOrder();
    void ask(AdNetworkBase* network);
    void giveUp(const std::string& reason);

    /// In an order that changes with each registration. An adapter whose set-up failed may be gone.
    std::vector<platform::Weak<AdNetworkBase>> adProviders;
    /// The first to register, which stands in for any name without an adapter.
    platform::Weak<AdNetworkBase> defaultProvider;
    NetworkWeights weights;
    SkipRules skipRules;

    // The latest request.
    std::string lastLocation;
    platform::Weak<AdNetworkBase> currentNetwork;
    std::vector<std::string> failedNetworks;
    std::size_t backupCount = 0;
};

} // namespace qfgamewrapper
