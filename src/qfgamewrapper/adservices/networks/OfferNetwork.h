#pragma once

#include "qfgamewrapper/adservices/AdNetworkBase.h"
#include "qfgamewrapper/adservices/networks/AdSdk.h"

namespace qfgamewrapper {

/// A rewarded network that pays per user and says by itself when it has offers. It is started, and joins the
/// mediation, only once the device has answered with its advertising identifier.
class OfferNetwork : public AdNetworkBase {
public:
    bool isRewardedVideoAvailable(const RewardOffer& offer) final;
    void showRewardedVideo() final;

protected:
    /// `label` names it in the debug log.
    OfferNetwork(std::string name, std::string label);

    /// Leads to `start`, at most once.
    void requestUserId();
    virtual void start(const std::string& userId) = 0;
    virtual void showOffer() = 0;

    // What the network says of its offers.
    void onOffersAvailable();
    void onNoOffersAvailable();
    void onError();

    bool ready = false;

private:
    std::string userIdFrom(std::string_view advertisingId) const;

    std::string label;
    AdSdk identifier{"advertisingid"};
    bool identified = false;
};

} // namespace qfgamewrapper
