/*
 * Loads the opt-in, success and failure movies and puts them on the stage. As each load completes,
 * its children are matched by name: buttons get commands, and text fields get the captions, which
 * setTexts may have filled earlier. Showing goes through open and hiding through close, and these
 * two keep the game's touch input in step with what is on stage. Result overlays also start a
 * timer that closes them.
 */
#include "qfgamewrapper/adservices/rewarded/RewardOverlays.h"

#include "platform/Application.h"
#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/adservices/rewarded/BrandOptInOverlay.h"
#include "qfgamewrapper/ui/InlineCommand.h"
#include "qfgamewrapper/ui/Panels.h"
#include "qfgamewrapper/ui/StageButtonAdapter.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double resultShownMs = 10'000;

void note(const std::string& line) {
    textDebug("RewardAdManager: " + line);
}

// The suffix follows the orientation at the time of the call: "rewardFailure" becomes
// "rewardFailure-l" in landscape and "rewardFailure-p" otherwise.
std::string pathOf(const std::string& movie) {
    return FileStorage::getModulePath(movie + (isLandscape() ? "-l" : "-p"));
}

void sizeOverlay(Node& overlay) {
    fitPanelToStage(overlay);
    if (stageScaling() == StageScaling::NoScaleForced)
        note("Scaling overlay.  Scale:" + formatNumber(overlay.scaleX()));
}

void switchInput(GameTouch touch) {
    note(touch == GameTouch::Off ? "stopInput" : "resumeInput");
    // Touch is switched only for games on the GPU framework; for others this just leaves a note.
    if (!QFGameWrapper::instance().usesGpuFramework)
        return note("GPU framework not found");
    note("switching the GPU framework's touch input");
    setGameTouch(touch);
    note("touch input switched");
}

} // namespace

RewardOverlays::RewardOverlays(Command claim, Command cancel)
    : commands{{"btn_claimReward", std::move(claim)},
               {"btn_cancel", std::move(cancel)},
               {"btn_closeFailure", InlineCommand::of("closeFailure", *this, [this] { close(*failure); })},
               {"btn_closeConfirmation",
                InlineCommand::of("closeConfirmation", *this, [this] { close(*success); })}} {}

void RewardOverlays::loadMovies() {
    BrandOptInOverlay::registerClass();
    if (!isLandscape())
        textDebug("Loading:" + pathOf("rewardFailure"));
    failure = load("rewardFailure", "reward failure Overlay load complete");
    success = load("rewardSuccess", "reward successOverlay load complete");
    optIn = load("brandOptIn", "optIn Overlay load complete");
}

Ref<ModuleLoader> RewardOverlays::load(const std::string& movie, const std::string& loadedLine) {
    const auto loader = make<ModuleLoader>();
    loader->failed.connect(*this, [] { textDebug("Error loading overlay"); });
    // The loader is captured by reference, since a Ref kept in its own signal would make it own
    // itself.
    loader->completed.connect(*this, [this, &overlay = *loader, loadedLine] {
        textDebug(loadedLine);
        sizeOverlay(overlay);
        if (Container* root = overlay.content()->asContainer())
            visitPanelChildren(*root, "optInOverlay", [this](Node& child) { bindChild(child); });
    });
    loader->load(pathOf(movie));
    return loader;
}

void RewardOverlays::bindChild(Node& child) {
    if (const auto command = commands.find(child.name()); command != commands.end())
        StageButtonAdapter(child, command->second);
    auto* field = dynamic_cast<TextField*>(&child);
    // Only text fields with a known name are kept. The caption holds its text from before the
    // movie loaded, so a late field starts with the current offer's words.
    if (const auto caption = captions.find(child.name()); field && caption != captions.end()) {
        caption->second.field = field;
        field->setText(caption->second.text);
    }
}

void RewardOverlays::setTexts(const RewardOffer& offer) {
    captions["achievementText"].text = offer.videoTitle;
    captions["rewardText"].text = offer.bonusOffer;
    captions["finalRewardText"].text = offer.bonusConfirmation;
    for (const auto& [name, caption] : captions) {
        // A movie that has not loaded yet has no field here; bindChild hands it the stored text
        // later.
        if (caption.field)
            caption.field->setText(caption.text);
    }
}

bool RewardOverlays::showOptIn() {
    // An opt-in already on stage stays on the frame the player has reached.
    if (!optIn->isOnStage()) {
        sizeOverlay(*optIn);
        rewindOptIn();
        open(optIn);
    }
    // Still off stage means that open found no content, and the caller then reports a failed
    // video.
    return optIn->isOnStage();
}

void RewardOverlays::rewindOptIn() {
    // The last showing may have left the movie on its claim or decline frame. Content that is not
    // a Movie is shown as it is.
    auto* movie = dynamic_cast<Movie*>(optIn->content().get());
    note(movie ? "sending the opt-in to frame 1" : "the opt-in has no frames");
    if (movie)
        movie->gotoAndStop(1);
}

void RewardOverlays::showSuccess() {
    note("SizingOverlay");
    sizeOverlay(*success);
    note("OverlaySized");
    if (success->isOnStage())
        return;
    note("adding stage overlay");
    if (open(success)) {
        note("stage overlay added");
        startCloseTimer();
    }
}

void RewardOverlays::showFailure() {
    sizeOverlay(*failure);
    if (open(failure))
        startCloseTimer();
}

bool RewardOverlays::open(const Ref<ModuleLoader>& overlay) {
    // Content is missing until the load completes. Refusing an overlay that is already up also
    // keeps its timer from being started again.
    if (!overlay->content() || overlay->isOnStage())
        return false;
    switchInput(GameTouch::Off);
    Application::current().stage().addChild(overlay);
    return true;
}

void RewardOverlays::close(Node& overlay) {
    if (!overlay.isOnStage())
        return;
    overlay.removeFromParent();
    // Touch comes back only with the last overlay gone: closing the opt-in while the success
    // overlay shows leaves it off. All three loaders must exist by now.
    if (!optIn->isOnStage() && !success->isOnStage() && !failure->isOnStage())
        switchInput(GameTouch::On);
}

void RewardOverlays::startCloseTimer() {
    note("Starting Close Timer");
    // One timer serves either result, because close ignores an overlay that is not on stage.
    afterMs(*this, resultShownMs, [this] {
        note("Closing Overlays from Timer");
        close(*success);
        close(*failure);
    });
}

} // namespace qfgamewrapper
