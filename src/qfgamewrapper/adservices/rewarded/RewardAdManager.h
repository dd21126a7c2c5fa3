#pragma once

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
    /// Whether an opt-in has been put to the player, who has not answered yet.
    bool awaitsAnswer = false;
};

} // namespace qfgamewrapper
