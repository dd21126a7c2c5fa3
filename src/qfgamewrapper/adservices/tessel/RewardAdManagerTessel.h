#pragma once

#include "bridges/airconnector/Tessel.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"

namespace qfgamewrapper {

/// Leaves rewarded video to the publisher's mediation, and turns its events into messages to the game. The
/// adapters and their results play no part.
class RewardAdManagerTessel final : public IRewardAdManager {
public:
    // The video types that it knows, served by the kinds Success, Helper and Neutral.
    static constexpr std::string_view REWARD_VIDEO_ACHIEVEMENT = "achievement";
    static constexpr std::string_view REWARD_VIDEO_HELP = "help";
    static constexpr std::string_view REWARD_VIDEO_STANDARD = "standard";

    RewardAdManagerTessel();

    bool isRewardedVideoAvailable(const RewardOffer& offer) override;
    bool isRewardedVideoAvailableFiltered(const std::string& videoType,
                                          const FilterName& filterName) override;
    void requestRewardedVideo() override;
    void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) override;
    void supplyRewardUI(const platform::Value& showFunction) override { customUIFunction = showFunction; }
    void listenForCurrencyEvent(const platform::Value& function) override { currencyFunction = function; }
    void customOptIn(bool optIn) override;
    void customOptInFiltered(bool optIn, const FilterName& filterName) override;
    void showCurrencyOffer() override { tessel.reportAchievement("offer_wall"); }

    void pause() override {}
    void resume() override {}
    void includeAdProvider(AdNetworkBase&) override {}
    void videoSuccess() override {}
    void videoFail() override {}

    void reportGameState(const std::string& gameState);
    void registerForNotifications() { tessel.enablePushNotifications(); }

private:
    struct VideoKind;

    /// Null for a type that it does not know.
    static const VideoKind* kindOf(std::string_view videoType);

    void listenTo(const VideoKind& video);
    bool& readiness(const VideoKind& video, const FilterName& filterName);
    bool isReady(const FilterName& filterName);
    std::string networkName(const VideoKind& video, const FilterName& filterName);
    void request(const FilterName& asked, const FilterName& guiFilter);
    void show(const VideoKind& video, const FilterName& filterName);

    bridges::Tessel& tessel = bridges::Tessel::getInstance();
    bridges::TesselEventDispatcher events;

    bool readyReward = false;
    bool readyHelp = false;
    /// Neutral adverts of the first filter, and of any other.
    bool readyStandard = false;
    bool readyStandard2 = false;

    platform::Value customUIFunction;
    platform::Value currencyFunction;
    std::string currentVideoType;
    std::string currentVideoTitle;
    /// The network that the service named for the last request.
    std::string currentProvider;
    /// Since the last request.
    bool rewardGranted = false;
};

} // namespace qfgamewrapper
