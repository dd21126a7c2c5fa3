/*
 * Starts the whole application in stages and gives the rest of the program static access to it.
 * The first arrival on the stage reads the settings, measures the stage, chooses the store context
 * and sets up the first ad networks. A second later delayedStartup reads the remaining settings,
 * prepares the stage, creates the controller and, as its last step, starts it. The static
 * accessors go through one shared state, so what they return depends on how far the start has
 * come.
 */
#include "qfgamewrapper/QFGameWrapper.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "bridges/extensions/ReferralExtension.h"
#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"
#include "platform/text/TextField.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/EasyPushNotificationManager.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/LocalNotifications.h"
#include "qfgamewrapper/MultiAppController.h"
#include "qfgamewrapper/QuickLaunchManager.h"
#include "qfgamewrapper/RateBox.h"
#include "qfgamewrapper/RetentionManager.h"
#include "qfgamewrapper/SharingManager.h"
#include "qfgamewrapper/SingleAppController.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/startup/GameDataSetup.h"
#include "qfgamewrapper/startup/NotificationPolls.h"
#include "qfgamewrapper/startup/PlayerServices.h"
#include "qfgamewrapper/tracking/TrackingManager.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double thirdStageDelayMs = 1000;

// The defaults are what callers get before the start has filled these in; renderMode, for one,
// stays "cpu" until the delayed stage.
struct WrapperStatics {
    Weak<QFGameWrapper> instance;
    std::string orientation = "unknown";
    Rect originalScreenRect;
    double sessionId = 0;
    std::string renderMode = "cpu";
};

WrapperStatics& state() {
    return statics<WrapperStatics>();
}

} // namespace

QFGameWrapper::QFGameWrapper() {
    state().instance = this;
    // The connection is cut on first use, so taking the wrapper off the stage and adding it again
    // does not start everything twice.
    firstArrival = addedToStage.connect(*this, [this] {
        firstArrival.cancel();
        init();
    });
}

QFGameWrapper::~QFGameWrapper() = default;

QFGameWrapper& QFGameWrapper::instance() {
    if (!state().instance)
        throw Error("the wrapper is not running");
    return *state().instance;
}

const std::string& QFGameWrapper::ORIENTATION() {
    return state().orientation;
}

Rect QFGameWrapper::originalScreenRect() {
    return state().originalScreenRect;
}

double QFGameWrapper::sessionId() {
    return state().sessionId;
}

const std::string& QFGameWrapper::renderMode() {
    return state().renderMode;
}

AppContext& QFGameWrapper::ctx() {
    // The context exists from immediateStartup on; an earlier call throws, as does one without a
    // wrapper.
    if (!instance().context)
        throw Error("the store context has not been chosen yet");
    return *instance().context;
}

AppController* QFGameWrapper::appController() {
    // Unlike ctx, this answers null when there is no wrapper or no controller yet, so callers have
    // to check.
    return state().instance ? state().instance->controller.get() : nullptr;
}

IInterstitialAdManager* QFGameWrapper::interstitialAdManager() {
    // Throws without a wrapper, but gives null where no such manager has been set up.
    return instance().adNetworks.interstitialAdManager.get();
}

IRewardAdManager* QFGameWrapper::rewardAdManager() {
    return instance().adNetworks.rewardAdManager.get();
}

void QFGameWrapper::init() {
    // The settings come first because later steps read them, and the debug log starts before
    // measureStage writes to it.
    ALSettings::loadXML(Application::current().descriptor());
    startDebugLog(*this);
    measureStage();
    TrackingManager::getInstance();
    RetentionManager::getInstance();
    SharingManager::getInstance();
    showLoadingText();
    immediateStartup();
}

void QFGameWrapper::measureStage() {
    // Taken before setUpStage changes scaling or alignment. A stage of 800 x 480 counts as
    // landscape, a square one as portrait.
    const Size authored = stage()->size();
    state().originalScreenRect = Rect::of(authored);
    textDebug(fmt::format("Authored size:{} x {}", authored.width, authored.height));
    state().orientation = authored.width > authored.height ? "landscape" : "portrait";
    textDebug("Orientation:" + ORIENTATION());
}

void QFGameWrapper::showLoadingText() {
    loadingText =
        add<TextField>("Loading...", TextFormat{.font = "Cooper Black", .size = 16, .color = white}).get();
}

void QFGameWrapper::immediateStartup() {
    logToDeviceAsWrapper("immediateStartup()");
    // The session is named by its starting time, in milliseconds since the epoch.
    state().sessionId = epochMs();
    deviceSync.start();
    // delayedStartup uses the context without checking it, so it has to be chosen in this stage.
    context = AppContext::fromSettings();
    adNetworks.setupImmediateAdNetworks();
    afterMs(*this, thirdStageDelayMs, [this] { delayedStartup(); });
}

// The order matters: the settings and the stage are ready before the controller is created, the
// overlays are registered before deviceSync hears of it, and the game services need the
// controller's game host. Starting the controller comes last, so no game loads before these are in
// place.
void QFGameWrapper::delayedStartup() {
    loadingText->removeFromParent();
    logToDeviceAsWrapper("delayedStartup");
    state().renderMode = ALSettings::renderMode();

    useRateBox = RateBox::create();
    readGameSettings();
    rememberOrientation();
    LocalNotifications::start();

    bridges::ReferralExtension::run(context->getPlatformName());
    readContextSettings();
    setUpStage();
    startGameData(context->getPlatformName());

    registerOverlays();
    deviceSync.onOverlaysRegistered();
    textDebug("Creating QuickLaunchManager");
    QuickLaunchManager::getInstance();
    createAppController();
    startAudioExtension();
    startGameServices(controller->gameWrapper);
    EasyPushNotificationManager::getInstance();

    bridges::QFGameDataAPI::logStat(bridges::QFGameDataAPI::STAT_APP_STARTED);
    startNotificationPolls();
    textDebug("Fully Initialized.");
    logToDeviceAsWrapper("Fully Initialized.");
    controller->start();
}

void QFGameWrapper::readGameSettings() {
    // Without the "var" setting the configuration is left as it is.
    if (const auto entries = ALSettings::getSetting("var"))
        GameConfig::fill(*entries);
    showGameStartAd = ALSettings::is("gsa", "true");
    show3rdPartyWithInternal = ALSettings::is("gas", "true");
}

void QFGameWrapper::rememberOrientation() {
    if (Application::current().supportsOrientationChange())
        initialOrientation = Application::current().orientation();
}

void QFGameWrapper::readContextSettings() {
    context->developer = ALSettings::getSetting("dev");
    // The splash is skipped on an explicit "false"; a missing setting keeps it.
    context->skipSplash = ALSettings::is("spl", "false");
    context->wrapperTapToResume = ALSettings::is("tap", "true");
    textDebug(fmt::format("Tap to resume: {}", context->wrapperTapToResume));
}

void QFGameWrapper::setUpStage() {
    applyStageScaling();
    Application::current().setIdleMode(IdleMode::KeepAwake);
    applyQualitySetting(*stage());
}

void QFGameWrapper::applyStageScaling() {
    const StageScaling scaling = stageScaling();
    if (scaling == StageScaling::ExactFit) {
        // The game host reads this flag and sets the exact fit again when it shows a game.
        useExactScale = true;
        stage()->setScaleMode(ScaleMode::ExactFit);
    } else if (scaling != StageScaling::Default) {
        // The bottom-aligned choice fills the stage without a border; the remaining ones keep the
        // content unscaled at the top left. The default choice never gets here and leaves the
        // stage alone.
        const bool atBottom = scaling == StageScaling::NoScaleBottomAlign;
        stage()->resized.connect(*this, [this] { stageResize(); });
        stage()->setScaleMode(atBottom ? ScaleMode::NoBorder : ScaleMode::NoScale);
        stage()->setAlign(atBottom ? StageAlign::Bottom : StageAlign::TopLeft);
    }
}

void QFGameWrapper::stageResize() {
    textDebug(fmt::format("{} x {}", stage()->stageWidth(), stage()->stageHeight()));
}

void QFGameWrapper::createAppController() {
    // Any value but "multi", or none, gives the single-game controller. Both kinds are given the
    // stage and the context by reference, so these must exist by now.
    if (ALSettings::is("mod", "multi")) {
        controller = std::make_unique<MultiAppController>(*stage(), originalScreenRect(), *context);
    } else {
        textDebug("Single.");
        controller = std::make_unique<SingleAppController>(*stage(), originalScreenRect(), *context);
    }
}

} // namespace qfgamewrapper
