#pragma once

#include "bridges/hyprmxswc/HyprMXExtension.h"
#include "platform/events/Timer.h"
#include "qfgamewrapper/adservices/networks/OfferNetwork.h"

namespace qfgamewrapper {

/// The setting "hyp" holds `distributorId` and `propertyId`. It polls for offers after each video, soon after
/// finding none, and less soon after finding some, since they expire.
class HyprMX final : public OfferNetwork {
public:
    HyprMX();

    void pause() override { retryTimer.stop(); }
    void resume() override;

private:
    static constexpr double retryMs = 120'000;
    static constexpr double refreshMs = 600'000;

    void start(const std::string& userId) override;
    void showOffer() override { bridge.show(); }
    void onReport(const std::string& event);
    void onOutcome(const std::string& event);
    void recheck();
    void poll();

    bridges::HyprMXExtension bridge;
    platform::Timer retryTimer{retryMs};
    platform::Timer refreshTimer{refreshMs};
    bool started = false;
};

} // namespace qfgamewrapper
