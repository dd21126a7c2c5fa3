#include "qfgamewrapper/host/GameAdverts.h"

#include "platform/events/Schedule.h"
#include "qfgamewrapper/GameWrapper.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/host/TestingMessage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double accompanyingAdGapMs = 45'000;

} // namespace

void GameAdverts::showAdvertisement(const std::string& location) {
    textDebug("show advertisement:" + location);
    host.log("Calling show advertisment with location: " + location);
    describeForTesting(
        "Full screen ad called with location:\n" + location +
        "\n\nThe actual ad system used will change over time. We monitor and adjust to run the "
        "best performing networks.");
}

void GameAdverts::accompanyHouseAdvert() {
    if (!QFGameWrapper::instance().show3rdPartyWithInternal)
        return;
    if (nowMs() <= lastAdShown + accompanyingAdGapMs)
        return textDebug("Ad already shown within the last 45 seconds.");
    showAdvertisement("synced with internall 300x250");
    lastAdShown = nowMs();
}

} // namespace qfgamewrapper
