#pragma once

#include "qfgamewrapper/adservices/networks/OfferNetwork.h"

namespace qfgamewrapper {

/// The setting "ssa" holds `applicationKey`. Nothing polls: the SDK says when it has offers.
class SupersonicAd final : public OfferNetwork {
public:
    SupersonicAd();

private:
    void start(const std::string& userId) override;
    void showOffer() override;
    void onInitialized(int adUnits);
    void onCredited(const std::string& message);
    void onClosed();

    AdSdk sdk{networkName};
    /// The credit comes before the video closes.
    bool credited = false;
};

} // namespace qfgamewrapper
