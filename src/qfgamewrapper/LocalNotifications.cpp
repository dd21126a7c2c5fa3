/*
 * Sends reminders to the device's notification extension and logs what comes back. start and
 * schedule share one notifier; start hooks up the logging and may schedule a test, while schedule
 * serves callers with their own text.
 */
#include "qfgamewrapper/LocalNotifications.h"

#include "bridges/ExtensionBridge.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"
#include "platform/events/CodeDomain.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

// Both kinds of reminder use this one id, which is why a new one takes the place of the one
// before.
constexpr int notificationId = 100;
constexpr int testDelaySeconds = 30;
constexpr int testCoins = 50;

struct Notifier : bridges::ExtensionBridge {
    Notifier() : ExtensionBridge(LocalNotifications::extensionId) {}
};

void logNotices(Notifier& notifier) {
    notifier.call("create");
    for (const char* type : {"notificationReceived", "resumedFromNotification"}) {
        // Capturing the pointer is enough, because it points to a string literal that outlives the
        // loop and the callback.
        notifier.onStatus(type, [type](const Value& notice) {
            textDebug("OnNotification");
            textDebug(fmt::format("{}: {}/ {} /{}", type, notice["title"].textView(),
                                  notice["message"].textView(), toJson(notice["data"])));
        });
    }
}

void scheduleTest(Notifier& notifier) {
    const ValueMap data{{"coins", testCoins}, {"name", "Tester"}, {"type", "ONE_DAY"}};
    // The test also passes a button text and data, here 50 coins after 30 seconds; the data comes
    // back in the notice and is logged as JSON.
    notifier.call("schedule", {notificationId, testDelaySeconds, "Come back!",
                               "Hey, you should come play some more.", "Play now", data});
}

} // namespace

void LocalNotifications::start() {
    auto& notifier = statics<Notifier>();
    if (notifier.context())
        guarded("Error setting up local notifications", [&] { logNotices(notifier); });
    else
        textDebug("Local notifications are not supported.");
    if (ALSettings::is("loc", "true"))
        guarded("Error testing local notification", [&] { scheduleTest(notifier); });
}

void LocalNotifications::schedule(double seconds, const std::string& title, const std::string& message) {
    auto& notifier = statics<Notifier>();
    // Returning before the log line keeps the log from announcing a reminder that no device will
    // show.
    if (!notifier.context())
        return;
    textDebug(
        fmt::format("Scheduling local notification \"{}\" in {} seconds", title, formatNumber(seconds)));
    notifier.call("schedule", {notificationId, seconds, title, message});
}

} // namespace qfgamewrapper
