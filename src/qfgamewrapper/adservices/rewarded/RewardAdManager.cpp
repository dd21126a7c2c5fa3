/*
 * Runs a rewarded video from the game's question to the result message. The availability question
 * stores the offer, fills in its texts and picks a provider; the request then goes straight to
 * that provider or through an opt-in. Both routes meet in startVideo, which uses the provider up.
 * The network answers through videoSuccess or videoFail, and finish closes the opt-in and tells
 * the game.
 */
#include "qfgamewrapper/adservices/rewarded/RewardAdManager.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"
#include "qfgamewrapper/ui/InlineCommand.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

/// Fills a text that the game has left open. The sub-setting of "mbr" may reword the stock one.
void fillIn(std::string& text, const char* stock, std::string_view subSetting) {
    // A text equal to the stock one also counts as open: "Good job!" gives way to a configured
    // achievementText, while "Well done!" stays as the game wrote it.
    if (text == RewardOffer::unspecified || text == stock)
        text = ALSettings::getSubSetting("mbr", subSetting).value_or(stock);
}

} // namespace

RewardAdManager::RewardAdManager()
    : overlays(InlineCommand::of("userOptIn", *this, [this] { userOptIn(); }),
               InlineCommand::of("userCancel", *this, [this] { userCancel(); })) {
    textDebug("Reward Ad Manager Created v2");
    overlays.loadMovies();
    networks.requestOrder();
}

bool RewardAdManager::isRewardedVideoAvailable(const RewardOffer& asked) {
    textDebug("Rewarded Media Video Type:" + asked.videoType);
    recordEvent("isRewardedVideoAvailable-" + asked.videoType);
    offer = asked;
    updateText();
    rewardedVideoProvider = networks.getRewardedVideoProvider(offer);
    // The provider was picked because it had just said yes; it is asked once more, and this second
    // answer is what the game gets.
    if (rewardedVideoProvider)
        return rewardedVideoProvider->isRewardedVideoAvailable(offer);
    textDebug("RewardAdManager:: no ad providers found");
    recordEvent("isRewardedVideoAvailable-fail-" + offer.videoType);
    return false;
}

void RewardAdManager::updateText() {
    fillIn(offer.videoTitle, "Good job!", "achievementText");
    fillIn(offer.bonusOffer, "Get a bonus!", "rewardText");
    if (offer.bonusConfirmation == RewardOffer::unspecified)
        offer.bonusConfirmation = "Bonus Awarded!";
    textDebug("Updating Text.  Video Title:" + offer.videoTitle);
    overlays.setTexts(offer);
}

void RewardAdManager::requestRewardedVideo() {
    textDebug("RewardAdManager::requestRewardedVideo");
    recordEvent("requestRewardedVideo-" + offer.videoType);
    if (!rewardedVideoProvider) {
        textDebug("No rewarded video providers found");
        recordEvent("requestRewardedVideo-noproviders");
        tellGame(REWARD_VIDEO_FAIL);
    } else if (rewardedVideoProvider->includesRewardUI()) {
        // An opt-in of ours may still be up from an earlier request, and this network brings its
        // own.
        overlays.closeOptIn();
        startVideo();
    } else {
        showOptIn();
    }
}

// Needs a provider, which requestRewardedVideo has checked, since its name is recorded below.
void RewardAdManager::showOptIn() {
    const bool gameHasOwn = showOptInFunction.isFunction();
    const std::string step = gameHasOwn ? "showCustomOptIn" : "showOptIn";
    textDebug("RewardAdManager::" + step);
    recordOptInStep(step, offer.videoType, rewardedVideoProvider->networkName);
    awaitsCustomAnswer = gameHasOwn;
    // A timer still running from the last video would leave the buttons of this new opt-in dead.
    videoStarting.reset();
    if (gameHasOwn)
        showOptInFunction.call({offer.videoType, offer.videoTitle});
    else if (!overlays.showOptIn())
        videoFail();
}

void RewardAdManager::userOptIn() {
    // The first press has already used the provider up, so a quick second one would report a
    // failure while the video is starting.
    if (videoStarting.running())
        return;
    textDebug("RewardAdManager::userOptIn");
    if (rewardedVideoProvider)
        recordEvent("rewardStats-userOptIn-" + rewardedVideoProvider->networkName);
    startVideo();
}

void RewardAdManager::userCancel() {
    if (videoStarting.running())
        return;
    textDebug("RewardAdManager::userCancel");
    if (rewardedVideoProvider)
        recordEvent("rewardStats-userCancel-" + rewardedVideoProvider->networkName);
    // Calls finish rather than videoFail, so a player who declines does not get the failure
    // overlay.
    finish(REWARD_VIDEO_FAIL);
}

void RewardAdManager::customOptIn(bool optIn) {
    if (rewardedVideoProvider)
        recordCustomAnswer(optIn, offer.videoType, rewardedVideoProvider->networkName);
    // Without a provider, a yes counts only while an answer is awaited; it then leads to a
    // reported failure. A repeated yes after the provider is used up does nothing.
    const bool awaited = std::exchange(awaitsCustomAnswer, false);
    if (optIn && (rewardedVideoProvider || awaited))
        startVideo();
}

void RewardAdManager::startVideo() {
    // Taking the provider out below means one availability question leads to at most one video.
    // Another request fails until the game has asked again.
    videoStarting.start();
    // A question asked while the opt-in was up may have found no network any more.
    AdNetworkBase* network = std::exchange(rewardedVideoProvider, {}).get();
    if (!network)
        return videoFail();
    recordEvent("ShowRewardedVideoCalled-" + network->networkName);
    // A network whose call breaks off may never report a result, so the failure is reported for
    // it.
    if (!guarded("Error showing a video from " + network->networkName, [&] { network->showRewardedVideo(); }))
        videoFail();
}

void RewardAdManager::videoSuccess() {
    textDebug("RewardAdManager: Reward Video Success");
    finish(REWARD_VIDEO_COMPLETE);
    // A game that brought its own opt-in gets just the message and shows the result itself.
    if (!showOptInFunction.isFunction())
        overlays.showSuccess();
}

void RewardAdManager::videoFail() {
    textDebug("RewardAdManager: Reward Video Failed");
    finish(REWARD_VIDEO_FAIL);
    if (!showOptInFunction.isFunction())
        overlays.showFailure();
}

void RewardAdManager::finish(std::string_view message) {
    awaitsCustomAnswer = false;
    overlays.closeOptIn();
    tellGame(message);
}

void RewardAdManager::pause() {
    textDebug("RewardAdManager - pause");
    for (AdNetworkBase* network : networks.all())
        network->pause();
}

void RewardAdManager::resume() {
    textDebug("RewardAdManager - resume");
    for (AdNetworkBase* network : networks.all())
        network->resume();
}

} // namespace qfgamewrapper
