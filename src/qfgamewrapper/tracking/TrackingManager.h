#pragma once

#include "bridges/ExtensionBridge.h"

namespace qfgamewrapper {

/// The wrapper's one door to usage analytics: screen views to Google Analytics (setting "ana") and events to
/// Flurry ("flr"). A service that fails never fails the caller.
class TrackingManager {
public:
    static constexpr auto googleAnalyticsId = "com.quillfen.googleanalytics";
    static constexpr auto flurryId = "com.quillfen.flurry";

    TrackingManager();
    static TrackingManager& getInstance();

    static void trackCustomEvent(const std::string& name);
    /// Only Flurry takes the parameters.
    static void trackCustomEventWithParams(const std::string& name,
                                           const std::optional<platform::ValueMap>& params);
    static void endSession();

private:
    void startGoogleAnalytics();
    void startFlurry();
    void send(const std::string& name, const std::optional<platform::ValueMap>& params);
    void sendView(const std::string& name);

    bridges::ExtensionBridge googleAnalytics{googleAnalyticsId};
    bridges::ExtensionBridge flurry{flurryId};
    bool useGoogleAnalytics = false;
    bool useFlurry = false;
};

} // namespace qfgamewrapper
