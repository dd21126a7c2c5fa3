/*
 * Offers rewarded video through Tessel, whose events carry readiness and results. The constructor
 * connects handlers for three kinds of video, described by one table, and hands the dispatcher to
 * the bridge. Ready and unavailable events set flags, which the availability questions read. A
 * question also stores the video type; a request looks up its kind and either shows the video or
 * puts the game's own opt-in first. Granted, failed and dismissed events then become messages to
 * the game.
 */
#include "qfgamewrapper/adservices/tessel/RewardAdManagerTessel.h"

#include "platform/base/Numbers.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"
#include "qfgamewrapper/adservices/tessel/InterstitialAdManagerTessel.h"
#include "qfgamewrapper/adservices/tessel/TesselSetup.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::Tessel;
using bridges::TesselEvent;

// One row of the table that ties the game's video type to Tessel's kind, its tag, its analytics
// labels and its five events.
struct RewardAdManagerTessel::VideoKind {
    std::string_view videoType;
    Tessel::Kind kind;
    const char* tag;
    /// How analytics name it when it is granted, and otherwise.
    std::string grantedLabel, label;
    std::string_view ready, unavailable, granted, failed, dismissed;

    /// Neutral adverts have no default filter of the service's.
    FilterName filterFor(const FilterName& asked) const {
        // A neutral video asked for without a filter gets firstNeutralFilter; the other kinds pass
        // on what was asked, even nothing.
        return kind == Tessel::Kind::Neutral ? asked.value_or(firstNeutralFilter) : asked;
    }
};

const RewardAdManagerTessel::VideoKind* RewardAdManagerTessel::kindOf(std::string_view videoType) {
    using E = TesselEvent;
    // Static because the event handlers keep references to these rows. The order within a row must
    // match the fields of VideoKind, and the last five are alike in type, so a swap would still
    // compile.
    static const VideoKind kinds[] = {
        {REWARD_VIDEO_ACHIEVEMENT, Tessel::Kind::Success, "success", "achieve", "achieve",
         E::TESSEL_SUCCESS_REWARDED_AD_READY, E::TESSEL_SUCCESS_REWARDED_AD_UNAVAILABLE,
         E::TESSEL_SUCCESS_REWARD_GRANTED, E::TESSEL_SUCCESS_REWARDED_AD_FAILED,
         E::TESSEL_SUCCESS_REWARDED_AD_DISMISSED},
        {REWARD_VIDEO_HELP, Tessel::Kind::Helper, "helper", "helper", "help",
         E::TESSEL_HELPER_REWARDED_AD_READY, E::TESSEL_HELPER_REWARDED_AD_UNAVAILABLE,
         E::TESSEL_HELPER_REWARD_GRANTED, E::TESSEL_HELPER_REWARDED_AD_FAILED,
         E::TESSEL_HELPER_REWARDED_AD_DISMISSED},
        {REWARD_VIDEO_STANDARD, Tessel::Kind::Neutral, "neutral", "standard", "standard",
         E::TESSEL_NEUTRAL_REWARDED_AD_READY, E::TESSEL_NEUTRAL_REWARDED_AD_UNAVAILABLE,
         E::TESSEL_NEUTRAL_REWARD_GRANTED, E::TESSEL_NEUTRAL_REWARDED_AD_FAILED,
         E::TESSEL_NEUTRAL_REWARDED_AD_DISMISSED},
    };
    const auto* found = std::ranges::find(kinds, videoType, &VideoKind::videoType);
    // A type outside the table gives null, which callers with a type from the game must check.
    return found == std::end(kinds) ? nullptr : found;
}

RewardAdManagerTessel::RewardAdManagerTessel() {
    setUpRewardedAds(tessel);
    // These three types all have a row, so the result is used unchecked. A new type needs its row
    // before it joins this list.
    for (const auto videoType : {REWARD_VIDEO_ACHIEVEMENT, REWARD_VIDEO_HELP, REWARD_VIDEO_STANDARD})
        listenTo(*kindOf(videoType));
    events.on(TesselEvent::TESSEL_VIRTUAL_CURRENCY_GRANTED, [this](const std::string& amount) {
        textDebug("RewardAdManagerTessel::currencyGranted::" + amount);
        currencyFunction.call({toInt(parseLeadingNumber(amount))});
    });
    // The bridge takes a single dispatcher, so the interstitial handlers have to share this one.
    InterstitialAdManagerTessel::listenTo(events);
    // Handed over last, so that the first event through it finds the handlers in place.
    tessel.setEventDispatcher(events);
}

void RewardAdManagerTessel::listenTo(const VideoKind& video) {
    events.on(video.ready, [this, &video](const std::string& filter) { readiness(video, filter) = true; });
    events.on(video.unavailable,
              [this, &video](const std::string& filter) { readiness(video, filter) = false; });
    events.on(video.granted, [this, &video](const std::string&) {
        announceEvent("rewardComplete-tessel-" + video.grantedLabel);
        // Remembered for the dismissal, which follows as an event of its own and does not say
        // whether a reward was given.
        rewardGranted = true;
        tellGame(REWARD_VIDEO_COMPLETE);
    });
    events.on(video.failed, [&video](const std::string&) {
        announceEvent("rewardFail-tessel-" + video.label);
        tellGame(REWARD_VIDEO_FAIL);
    });
    events.on(video.dismissed, [this, &video](const std::string&) {
        announceEvent("rewardDismissed-tessel-" + video.label);
        // A dismissal after a grant only tells the game that the video is gone; without a grant it
        // is the failure.
        tellGame(rewardGranted ? REWARD_VIDEO_DISMISSED : REWARD_VIDEO_FAIL);
    });
}

bool& RewardAdManagerTessel::readiness(const VideoKind& video, const FilterName& filterName) {
    // Neutral videos have two flags: firstNeutralFilter, or no filter, uses readyStandard, and any
    // other filter uses readyStandard2. The other kinds have one flag each, whatever the filter.
    if (video.kind == Tessel::Kind::Neutral)
        return video.filterFor(filterName) == firstNeutralFilter ? readyStandard : readyStandard2;
    return video.kind == Tessel::Kind::Success ? readyReward : readyHelp;
}

bool RewardAdManagerTessel::isReady(const FilterName& filterName) {
    const VideoKind* video = kindOf(currentVideoType);
    // An unknown video type is simply not ready.
    return video && readiness(*video, filterName);
}

bool RewardAdManagerTessel::isRewardedVideoAvailable(const RewardOffer& offer) {
    recordEvent("isRewardedVideoAvailable-" + offer.videoType);
    // Kept for requestRewardedVideo, which names no type of its own, and for the game's opt-in.
    currentVideoType = offer.videoType;
    currentVideoTitle = offer.videoTitle;
    return isReady({});
}

bool RewardAdManagerTessel::isRewardedVideoAvailableFiltered(const std::string& videoType,
                                                             const FilterName& filterName) {
    // A missing filter is written as "null", so the recorded name keeps its parts.
    recordEvent("isRewardedVideoAvailableFiltered-" + videoType + '-' + filterName.value_or("null"));
    currentVideoType = videoType;
    return isReady(filterName);
}

void RewardAdManagerTessel::requestRewardedVideo() {
    recordEvent("requestRewardedVideo-" + currentVideoType);
    request({}, {});
}

void RewardAdManagerTessel::requestRewardedVideoFiltered(const std::string& videoType,
                                                         const FilterName& filterName) {
    recordEvent("requestRewardedVideoFiltered-" + videoType + '-' + filterName.value_or("null"));
    currentVideoType = videoType;
    const VideoKind* video = kindOf(videoType);
    request(filterName, video ? video->filterFor(filterName) : filterName);
}

// The second filter serves only the question whether the advert has its own opt-in. A plain
// request leaves it empty even for a neutral video, which is still shown with firstNeutralFilter.
void RewardAdManagerTessel::request(const FilterName& asked, const FilterName& guiFilter) {
    // A grant from the previous video would otherwise make an unrewarded dismissal of this one
    // look rewarded.
    rewardGranted = false;
    const VideoKind* video = kindOf(currentVideoType);
    if (!video)
        return;
    const FilterName filterName = video->filterFor(asked);
    // Stored for the reports of the player's later answer. Only neutral videos are looked up by
    // filter here.
    currentProvider = networkName(*video, video->kind == Tessel::Kind::Neutral ? filterName : FilterName());
    // The video starts at once when the advert brings its own opt-in or the game has supplied
    // none. Otherwise nothing is shown until customOptIn or customOptInFiltered brings a yes.
    if (tessel.doesAdProvideGUI(video->kind, guiFilter) || !customUIFunction.isFunction())
        return show(*video, filterName);
    recordOptInStep("showCustomOptIn", currentVideoType, networkName(*video, filterName));
    customUIFunction.call({currentVideoType, currentVideoTitle});
}

std::string RewardAdManagerTessel::networkName(const VideoKind& video, const FilterName& filterName) {
    return tessel.getAdNetworkName(video.kind, filterName).value_or("null");
}

void RewardAdManagerTessel::show(const VideoKind& video, const FilterName& filterName) {
    // Cleared before the call, so that a ready event arriving during showAd is not overwritten.
    // The next video needs a fresh ready event.
    readiness(video, filterName) = false;
    // A call that breaks off may bring no failed event, so the game is told here.
    if (!guarded("Error showing a video from Tessel",
                 [&] { tessel.showAd(video.kind, video.tag, filterName); }))
        tellGame(REWARD_VIDEO_FAIL);
}

// The answer names no video, so it applies to the type stored last and is reported under the
// provider of the last request.
void RewardAdManagerTessel::customOptIn(bool optIn) {
    recordCustomAnswer(optIn, currentVideoType, currentProvider);
    if (const VideoKind* video = kindOf(currentVideoType); video && optIn)
        show(*video, {});
}

void RewardAdManagerTessel::customOptInFiltered(bool optIn, const FilterName& filterName) {
    const std::string step = optIn ? "rewardStats-customOptInFiltered-" : "rewardStats-customOptOutFiltered-";
    announceEvent(step + currentProvider);
    recordEvent(step + currentVideoType + '-' + currentProvider + '-' + filterName.value_or("null"));
    // The filter is filled in as in request, so a neutral video answered without one is shown with
    // firstNeutralFilter.
    if (const VideoKind* video = kindOf(currentVideoType); video && optIn)
        show(*video, video->filterFor(filterName));
}

void RewardAdManagerTessel::reportGameState(const std::string& gameState) {
    guarded("Error passing the game state to Tessel", [&] { tessel.enterGameScreen(gameState, true); });
}

} // namespace qfgamewrapper
