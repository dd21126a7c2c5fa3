/*
 * Sends usage events to as many as two services, each behind a flag that is settled once. The
 * first getInstance() builds the manager, and its constructor tries to start both services. The
 * static functions then pass through that instance to send(), which serves whichever flags are
 * set. A service that did not start is not tried again.
 */
#include "qfgamewrapper/tracking/TrackingManager.h"

#include "platform/events/CodeDomain.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

TrackingManager::TrackingManager() {
    startGoogleAnalytics();
    startFlurry();
}

TrackingManager& TrackingManager::getInstance() {
    return statics<TrackingManager>();
}

void TrackingManager::startGoogleAnalytics() {
    textDebug("Checking if we should create Google Analytic Tracking");
    if (!ALSettings::has("ana"))
        return;
    textDebug("Found a tracking code.");
    textDebug("Checking if its supported.");
    if (!googleAnalytics.context())
        return textDebug("No supported.  Most likely extension is not enabled.");
    textDebug("Google-Analytics is supported.  Creating instance and logging GameLaunch.");
    // Called directly, because send() would skip Analytics while its flag is still false.
    sendView("GameLaunch");
    // Set even if the launch view failed: the setting and the extension's context are the only
    // tests.
    useGoogleAnalytics = true;
}

void TrackingManager::startFlurry() {
    textDebug("Checking if we should create Flurry Tracking");
    if (const auto key = ALSettings::getSetting("flr")) {
        // Unlike Analytics, Flurry counts as started only if its first call gives a result.
        useFlurry = flurry.tryCall("startSession", {*key}).has_value();
        textDebug(useFlurry ? "Flurry init complete." : "Problem setting up flurry.");
    }
}

void TrackingManager::trackCustomEvent(const std::string& name) {
    textDebug("TrackingManager: " + name);
    getInstance().send(name, std::nullopt);
}

void TrackingManager::trackCustomEventWithParams(const std::string& name,
                                                 const std::optional<ValueMap>& params) {
    textDebug("TrackingManager:: trackCustomEventWithParams - " + name);
    getInstance().send(name, params);
}

void TrackingManager::endSession() {
    // Only Flurry is told of the end; Analytics gets no call here.
    if (TrackingManager& manager = getInstance(); manager.useFlurry)
        manager.flurry.tryCall("endSession");
}

void TrackingManager::send(const std::string& name, const std::optional<ValueMap>& params) {
    // Without parameters the list holds the name alone, not a name followed by an empty value.
    if (useFlurry)
        flurry.tryCall("logEvent", params ? ValueList{name, *params} : ValueList{name});
    if (useGoogleAnalytics)
        sendView(name);
}

void TrackingManager::sendView(const std::string& name) {
    googleAnalytics.tryCall("sendView", {ALSettings::getSetting("ana"), name});
}

} // namespace qfgamewrapper
