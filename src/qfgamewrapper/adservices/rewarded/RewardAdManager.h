#pragma once

#include "platform/events/Timer.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"
#include "qfgamewrapper/adservices/rewarded/RewardOverlays.h"
#include "qfgamewrapper/adservices/rewarded/RewardedNetworks.h"

namespace qfgamewrapper {

/// Our own rewarded mediation. The opt-in before a video is the network's where it has one, else the game's
/// where it has supplied one, else our overlay. It knows no filters and no offer wall.
class RewardAdManager final : public IRewardAdManager {
public:
    RewardAdManager();

    bool isRewardedVideoAvailable(const RewardOffer& asked) override;
    void pause() override;
    void resume() override;
    void requestRewardedVideo() override;
    void supplyRewardUI(const platform::Value& showFunction) override { showOptInFunction = showFunction; }
    void customOptIn(bool optIn) override;
    void includeAdProvider(AdNetworkBase& adapter) override { networks.include(adapter); }
    void videoSuccess() override;
    void videoFail() override;

    bool isRewardedVideoAvailableFiltered(const std::string&, const FilterName&) override { return false; }
    void requestRewardedVideoFiltered(const std::string&, const FilterName&) override {}
    void listenForCurrencyEvent(const platform::Value&) override {}
    void customOptInFiltered(bool, const FilterName&) override {}
    void showCurrencyOffer() override {}

private:
    static constexpr double videoStartMs = 10'000;

    void updateText();
    void showOptIn();
    void userOptIn();
    void userCancel();
    void startVideo();
    void finish(std::string_view message);

    RewardOverlays overlays;
    RewardedNetworks networks;
    RewardOffer offer;
    /// Chosen by the latest question, until its video starts.
    platform::Weak<AdNetworkBase> rewardedVideoProvider;
    platform::Value showOptInFunction;
    /// Whether the game's own opt-in has been put to the player, who has not answered yet.
    bool awaitsCustomAnswer = false;
    /// While it runs, the opt-in's buttons are dead. A player who can still reach them afterwards sees no
    /// video, and they are the way out from a network that never reports back.
    platform::Timer videoStarting{videoStartMs, 1};
};

} // namespace qfgamewrapper
