#pragma once

#include "platform/base/Value.h"
#include "platform/events/Object.h"
#include "qfgamewrapper/adservices/RewardOffer.h"

namespace qfgamewrapper {

class AdNetworkBase;

/// Absent for a kind's default filter.
using FilterName = std::optional<std::string>;

/// Runs a rewarded video from the game's question whether there is one to the message that says whether the
/// reward is due. The question comes first: a request works with what it has chosen.
class IRewardAdManager : public platform::Object {
public:
    virtual bool isRewardedVideoAvailable(const RewardOffer& offer) = 0;
    virtual bool isRewardedVideoAvailableFiltered(const std::string& videoType,
                                                  const FilterName& filterName) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void requestRewardedVideo() = 0;
    virtual void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) = 0;

    /// The game's own opt-in screen, which is called with the video's type and title and answers through
    /// `customOptIn`. Anything but a function clears it.
    virtual void supplyRewardUI(const platform::Value& showFunction) = 0;
    /// It is called with each amount that the offer wall grants.
    virtual void listenForCurrencyEvent(const platform::Value& currencyFunction) = 0;
    virtual void customOptIn(bool optIn) = 0;
    virtual void customOptInFiltered(bool optIn, const FilterName& filterName) = 0;

    virtual void includeAdProvider(AdNetworkBase& adapter) = 0;
    virtual void videoSuccess() = 0;
    virtual void videoFail() = 0;
    virtual void showCurrencyOffer() = 0;
};

} // namespace qfgamewrapper
