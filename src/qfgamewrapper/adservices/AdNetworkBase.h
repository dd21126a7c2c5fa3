#pragma once

#include "platform/events/Object.h"
#include "qfgamewrapper/adservices/RewardOffer.h"

#include <string>

namespace qfgamewrapper {

class IInterstitialAdManager;
class IRewardAdManager;

/// The adapter of one ad network. It registers itself, as the last step of its start, with the managers that
/// it serves, and overrides what its network offers.
class AdNetworkBase : public platform::Object {
public:
    explicit AdNetworkBase(std::string name);

    /// An adapter that cannot fill the request asks the interstitial manager for a backup, now or later.
    virtual void showAd(const std::string& location);
    /// Ends in one result for the game, now or later.
    virtual void showRewardedVideo() {}
    virtual bool isRewardedVideoAvailable(const RewardOffer&) { return false; }
    /// Whether the network shows opt-in screens of its own.
    virtual bool includesRewardUI() const { return false; }
    virtual bool isSupportsMoreGames() const { return false; }
    virtual void showMoreGames() {}
    virtual void receiveGameState(const std::string&) {}
    virtual void pause() {}
    virtual void resume() {}

    /// What the server's weights and the rewarded priority list call it.
    const std::string networkName;
    bool supportsRewardedVideo = false;

protected:
    // Both throw when start-up could not make that manager.
    static IInterstitialAdManager& interstitials();
    static IRewardAdManager& rewards();

    void offerInterstitials();
    void offerRewardedVideo();

    /// Records the analytics event `step` + `networkName`.
    void record(const std::string& step) const;
    /// The same, with a line in the debug log.
    void announce(const std::string& step) const;
};

} // namespace qfgamewrapper
