#pragma once

#include "platform/events/Object.h"
#include "platform/events/Signal.h"

namespace bridges {

/// A status event of the publisher's mediation. A code that is none of these arrives all the same.
struct TesselEvent {
    static constexpr std::string_view TESSEL_INTERSTITIAL_ADS_AVAILABLE = "onInterstitialAdsAvailable";
    static constexpr std::string_view TESSEL_INTERSTITIAL_AD_DISMISSED = "onInterstitialAdDismissed";
    static constexpr std::string_view TESSEL_INTERSTITIAL_AD_FAILED = "onInterstitialAdFailed";

    static constexpr std::string_view TESSEL_SUCCESS_REWARDED_AD_READY = "onSuccessRewardedAdReady";
    static constexpr std::string_view TESSEL_SUCCESS_REWARDED_AD_UNAVAILABLE =
        "onSuccessRewardedAdUnavailable";
    static constexpr std::string_view TESSEL_SUCCESS_REWARDED_AD_DISMISSED = "onSuccessRewardedAdDismissed";
    static constexpr std::string_view TESSEL_SUCCESS_REWARDED_AD_FAILED = "onSuccessRewardedAdFailed";
    static constexpr std::string_view TESSEL_SUCCESS_REWARD_GRANTED = "onSuccessRewardGranted";

    static constexpr std::string_view TESSEL_HELPER_REWARDED_AD_READY = "onHelperRewardedAdReady";
    static constexpr std::string_view TESSEL_HELPER_REWARDED_AD_UNAVAILABLE = "onHelperRewardedAdUnavailable";
    static constexpr std::string_view TESSEL_HELPER_REWARDED_AD_DISMISSED = "onHelperRewardedAdDismissed";
    static constexpr std::string_view TESSEL_HELPER_REWARDED_AD_FAILED = "onHelperRewardedAdFailed";
    static constexpr std::string_view TESSEL_HELPER_REWARD_GRANTED = "onHelperRewardGranted";

    static constexpr std::string_view TESSEL_NEUTRAL_REWARDED_AD_READY = "onNeutralRewardedAdReady";
    static constexpr std::string_view TESSEL_NEUTRAL_REWARDED_AD_UNAVAILABLE =
        "onNeutralRewardedAdUnavailable";
    static constexpr std::string_view TESSEL_NEUTRAL_REWARDED_AD_DISMISSED = "onNeutralRewardedAdDismissed";
    static constexpr std::string_view TESSEL_NEUTRAL_REWARDED_AD_FAILED = "onNeutralRewardedAdFailed";
    static constexpr std::string_view TESSEL_NEUTRAL_REWARD_GRANTED = "onNeutralRewardGranted";

    static constexpr std::string_view TESSEL_VIRTUAL_CURRENCY_GRANTED = "onVirtualCurrencyGranted";
    static constexpr std::string_view TESSEL_SHOWMOREGAMES_DISMISSED = "onShowMoreGamesDismissed";

    std::string type;
    /// The filter of a Neutral advert that is ready or unavailable; the amount of granted currency.
    std::string param;
};

/// Where `Tessel` sends its events.
struct TesselEventDispatcher : platform::Owner {
    platform::Signal<const TesselEvent&> received;

    /// `listener` gets the `param` of each event of that type, for as long as the dispatcher lives.
    void on(std::string_view type, std::function<void(const std::string& param)> listener) {
        received.connect(
            *this, [type = std::string(type), listener = std::move(listener)](const TesselEvent& event) {
                if (event.type == type)
                    listener(event.param);
            });
    }
};

} // namespace bridges
