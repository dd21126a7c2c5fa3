/*
 * Runs MediaBrix's two video zones, which load and report separately through shared event
 * handlers. `init` reads the settings, connects the listeners and starts the SDK, whose start
 * event loads the zones that the mode names. An availability question picks the current zone,
 * `showRewardedVideo` shows that one, and closing it reports the result and loads it again. A
 * timer retries the rewards zone alone.
 */
#include "qfgamewrapper/adservices/networks/MediaBrixAd.h"

#include "platform/Application.h"
#include "qfgamewrapper/adservices/AdReports.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

void note(const std::string& line) {
    textDebug("MediaBrix :" + line);
}

} // namespace

MediaBrixAd::MediaBrixAd() : SdkNetwork("mediabrix") {
    retryTimer.ticked.connect(*this, [this] { retry(); });
    offerRewardedVideo();
}

void MediaBrixAd::init() {
    note("Creating MediaBrix Ad Manager.");
    settings = MediaBrixSettings::read();
    for (const auto& value :
         {settings.title, settings.rewardText, settings.rescueTitle, settings.rescueText, settings.mode})
        note(value.value_or("null"));
    followApp();
    // The listeners come before "initialize", so that "onStarted", which triggers the first loads,
    // cannot be missed.
    listen();
    note("Prepaing to initialize:");
    sdk.call("initialize", {Application::current().service("mediaBrixManifestURL"), settings.appId});
}

void MediaBrixAd::followApp() {
    Application& app = Application::current();
    app.deactivated.connect(*this, [this] {
        sdk.tryCall("onPause");
        retryTimer.stop();
    });
    app.activated.connect(*this, [this] {
        sdk.tryCall("onResume");
        // The pause stopped a retry that may have been waiting. With a video ready there is
        // nothing to retry.
        if (!rewardsZone.ready)
            retryTimer.start();
    });
    app.exiting.connect(*this, [this] { sdk.tryCall("onDestroy"); });
}

void MediaBrixAd::listen() {
    sdk.on("onStarted", [this](const Value&) { onStarted(); });
    sdk.on("onAdUnavailable", [this](const Value& zoneName) { onUnavailable(zoneName.toText()); });
    onZoneEvent("onAdReady", [this](Zone& zone) {
        zone.ready = true;
        record(zone.loaded);
    });
    onZoneEvent("onAdRewardConfirmation", [](Zone& zone) { zone.earned = true; });
    onZoneEvent("onAdClosed", [this](Zone& zone) { onClosed(zone); });
}

void MediaBrixAd::onZoneEvent(const std::string& code, std::function<void(Zone&)> handler) {
    sdk.on(code, [this, handler = std::move(handler)](const Value& zoneName) {
        // The event carries a zone's name, and one that matches neither zone is dropped.
        for (Zone* zone : {&rewardsZone, &rescueZone}) {
            if (zone->name == zoneName.textView())
                handler(*zone);
        }
    });
}

void MediaBrixAd::onStarted() {
    record(rewardsZone.loading);
    // A mode that is unset equals none of these words, so then neither zone loads.
    if (settings.mode == "rewards" || settings.mode == "both")
        load(rewardsZone);
    if (settings.mode == "rescue" || settings.mode == "both")
        load(rescueZone);
}

void MediaBrixAd::load(const Zone& zone) {
    note(zone.name + ":Loading...");
    record(zone.loading);
    sdk.tryCall("load", {zone.name,
                         &zone == &rewardsZone ? settings.rewardsVariables() : settings.rescueVariables()});
}

void MediaBrixAd::onClosed(Zone& zone) {
    // Closing says nothing about the reward; only an earlier "onAdRewardConfirmation" does. The
    // flag is cleared here, so one confirmation pays once.
    if (std::exchange(zone.earned, false)) {
        tellGame(REWARD_VIDEO_COMPLETE);
        record(zone.succeeded);
        load(zone);
    } else {
        record(zone.declined);
        load(zone);
        tellGame(REWARD_VIDEO_FAIL);
    }
}

void MediaBrixAd::onUnavailable(const std::string& zoneName) {
    if (zoneName == rewardsZone.name)
        retryTimer.start();
    record(zoneName + "-Unavailable-");
}

void MediaBrixAd::retry() {
    recordEvent("mediaBrixRecheckFromTimer");
    // The timer is made for a single tick, and the reset readies it for another start.
    retryTimer.reset();
    if (!rewardsZone.ready)
        load(rewardsZone);
}

std::string MediaBrixAd::modeFor(const std::string& videoType) const {
    if (videoType == "help")
        return "rescue";
    // "achievement" gives "rewards", and so does an unspecified type when the mode is "both". Any
    // other word passes through: an unset mode becomes "null", for which there is no zone.
    const std::string mode =
        videoType == RewardOffer::unspecified ? settings.mode.value_or("null") : videoType;
    return videoType == "achievement" || mode == "both" ? "rewards" : mode;
}

bool MediaBrixAd::isRewardedVideoAvailable(const RewardOffer& offer) {
    // These texts replace the settings until another offer brings its own. They reach the SDK with
    // the next load, not with a video already loaded.
    if (offer.videoTitle != RewardOffer::unspecified)
        settings.title = offer.videoTitle;
    if (offer.bonusOffer != RewardOffer::unspecified)
        settings.rewardText = offer.bonusOffer;
    const std::string mode = modeFor(offer.videoType);
    currentZone = mode == "rewards" ? &rewardsZone : mode == "rescue" ? &rescueZone : nullptr;
    if (!currentZone)
        recordEvent("rewardStats-mediabrix-fail-unsupported-type: " + mode);
    return currentZone && currentZone->ready;
}

void MediaBrixAd::showRewardedVideo() {
    if (currentZone)
        note(currentZone->name + (currentZone->ready ? ":Showing" : ":Is Not Ready"));
    // The game may ask to show without a usable zone, and still gets a result.
    if (!currentZone || !currentZone->ready)
        return rewards().videoFail();
    record(currentZone->showing);
    // Readiness returns only with the next "onAdReady", and an old confirmation must not pay for
    // this showing.
    currentZone->ready = currentZone->earned = false;
    sdk.call("show", {currentZone->name});
}

} // namespace qfgamewrapper
