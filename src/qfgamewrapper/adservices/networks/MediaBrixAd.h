#pragma once

#include "platform/events/Timer.h"
#include "qfgamewrapper/adservices/networks/MediaBrixSettings.h"
#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// A rewarded network with opt-in and confirmation screens of its own, so its results go straight to the
/// game. It has one zone for rewards and one for a player who needs rescuing.
class MediaBrixAd final : public SdkNetwork {
public:
    MediaBrixAd();
    /// Starts the SDK; to be called right after construction.
    void init();

    bool includesRewardUI() const override { return true; }
    bool isRewardedVideoAvailable(const RewardOffer& offer) override;
    void showRewardedVideo() override;

private:
    static constexpr double retryMs = 120'000;

    struct Zone {
        std::string name;
        // The beginnings of its analytics events.
        const char *loading, *loaded, *showing, *succeeded, *declined;
        bool ready = false;
        bool earned = false;
    };

    void followApp();
    void listen();
    void onZoneEvent(const std::string& code, std::function<void(Zone&)> handler);
    void onStarted();
    void onClosed(Zone& zone);
    void onUnavailable(const std::string& zoneName);
    void retry();
    void load(const Zone& zone);
    std::string modeFor(const std::string& videoType) const;

    MediaBrixSettings settings;
    Zone rewardsZone{"Android_Rewards",     "loadingRewardAd-", "rewardVideoReady-",
                     "showingRewardVideo-", "rewardSuccess-",   "rewardDeclined-"};
    Zone rescueZone{"Android_Rescue",           "loadingViewsRescueVideo-", "viewAdReady-",
                    "showingViewsRescueVideo-", "rescueViewSuccess-",       "rescueViewdDeclined-"};
    /// That of the latest question; null for a mode without one.
    Zone* currentZone = nullptr;
    platform::Timer retryTimer{retryMs, 1};
};

} // namespace qfgamewrapper
