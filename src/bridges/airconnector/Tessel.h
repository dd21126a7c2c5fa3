#pragma once

#include "bridges/ExtensionBridge.h"
#include "bridges/airconnector/TesselEvent.h"

namespace bridges {

/// The calling side of the publisher's ad mediation. Each operation makes the native call of its name.
/// Without the extension they do nothing and give no text or false; a native failure reaches the caller.
class Tessel {
public:
    static constexpr auto extensionId = "com.qrv.airconnector";

    /// The kinds of rewarded advert. A kind's name is part of its calls' names, as in "showHelperAd".
    enum class Kind { Success, Helper, Neutral };
    /// Absent travels as null, which as a filter's name selects the kind's default filter.
    using Text = std::optional<std::string>;

    /// The first call opens and initialises the extension.
    static Tessel& getInstance();
    Tessel();

    /// Replaces the target of the events, which are dropped while there is none.
    void setEventDispatcher(TesselEventDispatcher& eventDispatcher) { target = &eventDispatcher; }

    void showInterstitialAd();
    void reportAchievement(const std::string& achievementName);
    void reportPurchase(const std::string& productName, double productPrice);
    void showMoreGames();
    void showNewsletter();
    void suspendAdsForHours(int hours);
    void enableLocalNotification(const std::string& message);
    void disableLocalNotification();
    bool arePushNotificationsAvailable();
    void setPushNotificationsChannel(const std::string& channel);
    void enablePushNotifications();
    void disablePushNotifications();
    void enterGameScreen(const std::string& name, bool allowOverlays);
    void leaveGameScreen();
    void rewardedAdSetupComplete();

    // The texts are for the service's opt-in; `useGameGUI` says that the game shows its own instead.
    void loadSuccessAd(const Text& achievement, const Text& reward, bool useGameGUI);
    void loadHelperAd(const Text& caption, const Text& enticement, const Text& reward,
                      const Text& buttonLabel, bool useGameGUI);
    void loadNeutralAd(const Text& caption, const Text& body, bool useGameGUI);
    // After these the service keeps adverts of the kind loaded by itself.
    void setSuccessAdsAutoMode(const Text& achievement, const Text& reward, bool useGameGUI);
    void setHelperAdsAutoMode(const Text& caption, const Text& enticement, const Text& reward,
                              const Text& buttonLabel, bool useGameGUI);
    void setNeutralAdsAutoMode(const Text& caption, const Text& body, bool useGameGUI);

    void showAd(Kind kind, const std::string& tag, const Text& filterName);
    void filterAds(Kind kind, const Text& filterName, const std::string& filterKeywords);
    Text getAdNetworkName(Kind kind, const Text& filterName);
    Text getAdNetworkType(Kind kind, const Text& filterName);
    Text getAdNetworkTags(Kind kind, const Text& filterName);
    /// Whether the network that would serve the kind shows an opt-in of its own.
    bool doesAdProvideGUI(Kind kind, const Text& filterName);

private:
    platform::Value call(const std::string& function, const platform::ValueList& arguments = {});
    void handleStatusEvent(const platform::StatusEvent& event);

    ExtensionBridge extension{extensionId};
    platform::Weak<TesselEventDispatcher> target;
};

} // namespace bridges
