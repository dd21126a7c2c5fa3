/*
 * Shows a game's full-screen ads through the interstitial manager and its one house banner through
 * InGameAd. A house banner may bring a full-screen ad with it, subject to a minimum gap; both it
 * and the game's direct requests pass through showAdvertisement. forgetGame ends the banner and
 * clears what the game gave the reward manager.
 */
#include "qfgamewrapper/host/GameAdverts.h"

#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/GameWrapper.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/adservices/house/InGameAd.h"
#include "qfgamewrapper/host/TestingMessage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double accompanyingAdGapMs = 45'000;

} // namespace

void GameAdverts::showAdvertisement(const std::string& location) {
    textDebug("show advertisement:" + location);
    host.log("Calling show advertisment with location: " + location);
    const bool described = describeForTesting(
        "Full screen ad called with location:\n" + location +
        "\n\nThe actual ad system used will change over time. We monitor and adjust to run the "
        "best performing networks.");
    if (IInterstitialAdManager* manager = QFGameWrapper::interstitialAdManager(); manager && !described)
        manager->showAd(location);
}

void GameAdverts::showHouseAdvert(Point position) {
    accompanyHouseAdvert();
    removeHouseAdvert();
    inGameAd = make<InGameAd>(host.stage, host.context(), ALSettings::applicationId());
    textDebug("showing ad");
    inGameAd->log = host.log;
    const Point game = host.gamePosition();
    // The requested place is shifted by the game's own position: 10 in a game at 20.5 becomes 10 +
    // 21 = 31.
    inGameAd->loadAndShowAd(
        {toInt(position.x) + roundHalfUp(game.x), toInt(position.y) + roundHalfUp(game.y)});
}

void GameAdverts::showNextAd() {
    if (inGameAd)
        inGameAd->showNextAd();
}

void GameAdverts::removeHouseAdvert() {
    // The member is emptied before the shutdown, so a repeated call does nothing, while the local
    // reference keeps the banner alive until it is done.
    if (const Ref<InGameAd> banner = std::move(inGameAd))
        banner->shutdownAd();
}

void GameAdverts::forgetGame() {
    removeHouseAdvert();
    if (IRewardAdManager* manager = QFGameWrapper::rewardAdManager()) {
        manager->supplyRewardUI({});
        manager->listenForCurrencyEvent({});
    }
}

void GameAdverts::accompanyHouseAdvert() {
    if (!QFGameWrapper::instance().show3rdPartyWithInternal)
        return;
    // The gap has to be exceeded: after an ad at 100,000 ms, 145,000 is still refused and 145,001
    // is allowed.
    if (nowMs() <= lastAdShown + accompanyingAdGapMs)
        return textDebug("Ad already shown within the last 45 seconds.");
    showAdvertisement("synced with internall 300x250");
    lastAdShown = nowMs();
}

} // namespace qfgamewrapper
