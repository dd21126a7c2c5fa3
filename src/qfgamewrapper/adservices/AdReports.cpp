/*
 * Carries ad news two ways: messages to the running game, and named events to tracking. The
 * announcing and opt-in functions all pass through `recordEvent`.
 */
#include "qfgamewrapper/adservices/AdReports.h"

#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/tracking/TrackingManager.h"

namespace qfgamewrapper {

using namespace platform;

// Without a controller, as before the third start-up stage, the message is dropped and not kept
// for later.
void tellGame(std::string_view message) {
    if (AppController* controller = QFGameWrapper::appController())
        controller->notifyGame(message);
}

void recordEvent(const std::string& name) {
    TrackingManager::trackCustomEvent(name);
}

void announceEvent(const std::string& name) {
    textDebug(name);
    recordEvent(name);
}

// Records a total per network and a breakdown by type: step "s", type "t" and network "n" give
// "rewardStats-s-n" and "rewardStats-s-t-n".
void recordOptInStep(const std::string& step, const std::string& videoType, const std::string& network) {
    recordEvent("rewardStats-" + step + '-' + network);
    recordEvent("rewardStats-" + step + '-' + videoType + '-' + network);
}

void recordCustomAnswer(bool optIn, const std::string& videoType, const std::string& network) {
    const std::string step = optIn ? "customOptIn" : "customOptOut";
    textDebug("rewardStats-" + step + '-' + network);
    recordOptInStep(step, videoType, network);
}

} // namespace qfgamewrapper
