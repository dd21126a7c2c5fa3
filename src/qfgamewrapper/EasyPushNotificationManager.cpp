/*
 * Starts the push extension where it is available and handles the statuses it sends back. The
 * constructor asks for availability and runs setUp() as a guarded step, so a failure there is
 * logged and leaves `active` false. Each handler writes to the debug log, and two of them also
 * follow the notification's link through the current AppContext.
 */
#include "qfgamewrapper/EasyPushNotificationManager.h"

#include "platform/Application.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

void describe(const Value& notification) {
    textDebug(fmt::format("Push payload:{} badge:{} title:{}", notification["rawPayload"].toText(),
                          notification["badgeValue"].toText(), notification["title"].toText()));
}

// A notification without a text under "link" in its custom payload opens nothing.
void followLink(const Value& notification) {
    if (const auto link = notification["customPayload"]["link"].asText())
        QFGameWrapper::ctx().openLink(*link);
}

void onAlertDismissed(const Value& notification) {
    describe(notification);
    followLink(notification);
}

void onResumed(const Value& notification) {
    describe(notification);
    for (const auto& [key, text] : notification["customPayload"].asMap())
        textDebug(key + "=" + text.toText());
    followLink(notification);
}

void onRegistrationFailed(const Value& error) {
    textDebug("reg failed: " + error["errorId"].toText() + "=" + error["errorMessage"].toText());
}

} // namespace

EasyPushNotificationManager::EasyPushNotificationManager() {
    // A call that gives no answer counts as push being unavailable.
    if (push.tryCall("areNotificationsAvailable").value_or(false).toBoolean())
        active = guarded("Error starting the push system.", [this] { setUp(); });
    else
        textDebug("Push is not supported or is turned off...");
}

EasyPushNotificationManager& EasyPushNotificationManager::getInstance() {
    return statics<EasyPushNotificationManager>();
}

void EasyPushNotificationManager::setUp() {
    textDebug("Starting the push system.");
    const Application& app = Application::current();
    push.call("initGameThrive", {app.service("pushApplicationId"), app.service("pushSenderNumber"), true});
    push.onStatus("tokenRegistered", [](const Value&) { textDebug("token was registered: "); });
    push.onStatus("tokenRegistrationFailed", onRegistrationFailed);
    // A notification that arrives while the app is in front is only logged; its link is followed
    // from onAlertDismissed().
    push.onStatus("foregroundNotification", describe);
    push.onStatus("resumedFromNotification", onResumed);
    push.onStatus("alertDismissed", onAlertDismissed);
}

} // namespace qfgamewrapper
