#pragma once

#include "platform/display/Container.h"
#include "platform/modules/DynamicObject.h"
#include "qfgamewrapper/startup/AdNetworks.h"
#include "qfgamewrapper/startup/DeviceSync.h"

namespace qfgamewrapper {

class AppContext;
class AppController;

/// The app. Once it is on the stage it starts up in three stages, the last a second after the others, and
/// none of them waits for a server. It owns what lasts for the whole run.
class QFGameWrapper final : public platform::Container {
public:
    QFGameWrapper();
    ~QFGameWrapper() override;

    /// Throws when there is none.
    static QFGameWrapper& instance();

    /// "landscape" or "portrait"; "unknown" before start-up.
    static const std::string& ORIENTATION();
    /// The authored size.
    static platform::Rect originalScreenRect();
    /// When this run began, in milliseconds since 1970.
    static double sessionId();
    /// "cpu" until the third stage, then the descriptor's.
    static const std::string& renderMode();

    /// Throws before the second stage.
    static AppContext& ctx();
    /// Null before the third stage.
    static AppController* appController();
    // Null before the second stage, and where their creation has failed.
    static IInterstitialAdManager* interstitialAdManager();
    static IRewardAdManager* rewardAdManager();

    /// Whether an interstitial is asked for when a game has loaded.
    bool showGameStartAd = false;
    /// Whether a game's house advert brings an interstitial with it.
    bool show3rdPartyWithInternal = false;
    /// Whether games are stretched to the window.
    bool useExactScale = false;
    /// Whether there is a `RateBox`.
    bool useRateBox = false;
    /// How the screen was turned at start-up, where it can turn.
    std::string initialOrientation;

    /// Whether the last game loaded carries the GPU display framework, whose touch input overlays switch off.
    bool usesGpuFramework = false;
    platform::Weak<platform::DynamicObject> gpuFrameworkReference;

    DeviceSync deviceSync;

private:
    void init();
    void measureStage();
    void showLoadingText();

    void immediateStartup();

    void delayedStartup();
    void readGameSettings();
    void rememberOrientation();
    void readContextSettings();
    void setUpStage();
    void applyStageScaling();
    void stageResize();
    void createAppController();

    platform::Handle firstArrival;
    platform::Weak<platform::Node> loadingText;
    platform::Ref<AppContext> context;
    AdNetworks adNetworks;
    std::unique_ptr<AppController> controller;
};

} // namespace qfgamewrapper
