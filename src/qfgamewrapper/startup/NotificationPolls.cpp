/*
 * Splits the setting "not" at its semicolons and asks the notification extension to poll each
 * channel, unless Tessel handles promotions.
 */
#include "qfgamewrapper/startup/NotificationPolls.h"

#include "bridges/qfnotifyservice/QFNotifyExtension.h"
#include "platform/base/Strings.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

void startPoll(const std::string& channel) {
    textDebug("Creating poll service for:" + channel);
    // Tested for each channel, so the log names every one that is left to Tessel.
    if (tesselHandlesPromotions())
        return textDebug("Using Tessel to notify channel:" + channel);
    guarded(
        "Error creating poll service:",
        [&] { bridges::QFNotifyExtension().checkPollService(channel, ALSettings::getSetting("ctx")); },
        ErrorMessage::Appended);
}

} // namespace

bool tesselHandlesPromotions() {
    // Both conditions must hold. With "qrv" set but another "ctx", our own overlays and polls stay
    // on.
    return ALSettings::has("qrv") && ALSettings::is("ctx", "googleplay");
}

void startNotificationPolls() {
    const auto channels = ALSettings::getSetting("not");
    if (!channels)
        return;
    textDebug("Notifications enabled:");
    for (const std::string& channel : split(*channels, ";"))
        startPoll(channel);
}

} // namespace qfgamewrapper
