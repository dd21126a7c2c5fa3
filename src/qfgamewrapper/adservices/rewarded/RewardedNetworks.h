#pragma once

#include "qfgamewrapper/adservices/AdNetworkBase.h"

#include <vector>

namespace qfgamewrapper {

/// The networks that offer rewarded video, and the order in which they are asked.
class RewardedNetworks : private platform::Owner {
public:
    RewardedNetworks();

    /// A built-in order applies until the server has answered.
    void requestOrder();
    void include(AdNetworkBase& adapter) { adProviders.emplace_back(&adapter); }
    /// In the order of registration, without any whose start has failed since.
    std::vector<AdNetworkBase*> all() const;

    /// The first by priority that has a video, or null. One that the order does not name is never asked.
    AdNetworkBase* getRewardedVideoProvider(const RewardOffer& offer) const;

private:
    void readOrder(const std::string& reply);

    std::vector<platform::Weak<AdNetworkBase>> adProviders;
    std::vector<std::string> rewardedAdPriorityList;
};

} // namespace qfgamewrapper
