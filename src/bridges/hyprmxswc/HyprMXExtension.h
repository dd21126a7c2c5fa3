#pragma once

#include "bridges/ExtensionBridge.h"

namespace bridges {

/// The publisher's bridge to HyprMX. Its calls throw when the native side fails.
class HyprMXExtension {
public:
    static constexpr auto extensionId = "com.qrv.HyprMX";

    // These come as status events.
    static constexpr std::string_view EVENT_OFFER_AVAILABLE = "offersAvailable";
    static constexpr std::string_view EVENT_NO_OFFERS_AVAILABLE = "noOffersAvailable";
    static constexpr std::string_view EVENT_ERROR = "error";
    // An offer runs outside the app, so its outcome is the first argument with which the app is invoked
    // again.
    static constexpr std::string_view EVENT_NO_CONTENT_AVAILABLE = "onNoContentAvailable";
    static constexpr std::string_view EVENT_OFFER_CANCELLED = "onOfferCancelled";
    static constexpr std::string_view EVENT_OFFER_COMPLETED = "onOfferCompleted";
    static constexpr std::string_view EVENT_USER_OPTED_OUT = "onUserOptedOut";

    /// Throws without the extension.
    HyprMXExtension();

    void init(const std::optional<std::string>& distributorId, const std::optional<std::string>& propertyId);
    void overrideUserId(const std::string& userId);
    void prepare();
    void show();

    /// With the event's name.
    platform::Signal<const std::string&> reported;

private:
    void onStatusEvent(const std::string& code);

    ExtensionBridge extension{extensionId};
};

} // namespace bridges
