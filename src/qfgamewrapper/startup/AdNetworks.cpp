/*
 * Creates the interstitial and reward managers, then the ad networks that the settings name. The
 * managers are wired to their outside triggers: forced ads from the game services, and the video
 * results that overlay documents report. The networks come from a table that is walked in order,
 * each made in a guarded call of its own with its own error text, and are kept in `networks`.
 */
#include "qfgamewrapper/startup/AdNetworks.h"

#include "qfgamewrapper/adservices/interstitial/InterstitialAdManager.h"
#include "qfgamewrapper/adservices/networks/AdBudizAd.h"
#include "qfgamewrapper/adservices/networks/AdColonyAd.h"
#include "qfgamewrapper/adservices/networks/AdMobAd.h"
#include "qfgamewrapper/adservices/networks/AppNextAd.h"
#include "qfgamewrapper/adservices/networks/AppSponsorAd.h"
#include "qfgamewrapper/adservices/networks/ApplovinAd.h"
#include "qfgamewrapper/adservices/networks/ChartBoostAd.h"
#include "qfgamewrapper/adservices/networks/FuseBoxAd.h"
#include "qfgamewrapper/adservices/networks/GameHouseAd.h"
#include "qfgamewrapper/adservices/networks/HeyzapAd.h"
#include "qfgamewrapper/adservices/networks/HualeAd.h"
#include "qfgamewrapper/adservices/networks/HyprMX.h"
#include "qfgamewrapper/adservices/networks/LoopMeAd.h"
#include "qfgamewrapper/adservices/networks/MediaBrixAd.h"
#include "qfgamewrapper/adservices/networks/MoPubPostitialAd.h"
#include "qfgamewrapper/adservices/networks/MobileCoreAd.h"
#include "qfgamewrapper/adservices/networks/SupersonicAd.h"
#include "qfgamewrapper/adservices/networks/TestRewardVideoAd.h"
#include "qfgamewrapper/adservices/networks/VungleAd.h"
#include "qfgamewrapper/adservices/networks/XplodeAd.h"
#include "qfgamewrapper/adservices/rewarded/RewardAdManager.h"
#include "qfgamewrapper/adservices/tessel/InterstitialAdManagerTessel.h"
#include "qfgamewrapper/adservices/tessel/RewardAdManagerTessel.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// Gives every network class a creator of the same signature, so that the table can hold plain
// function pointers.
template <class Network>
Ref<Object> create() {
    return make<Network>();
}

// Unlike the others in the table, this network needs `init` after construction. It runs here,
// inside the guarded call and before the network joins the list.
Ref<Object> createMediaBrix() {
    const auto network = make<MediaBrixAd>();
    network->init();
    return network;
}

// One row of the table. `setting` is the key whose presence turns the network on, and `create`
// makes it. `failureName` completes the error text, as in "Error setting up AdColony Network", so
// its wording shows up in messages.
struct NetworkStep {
    std::string_view setting;
    Ref<Object> (*create)();
    const char* failureName;
};

/// The order counts: the first to offer interstitials is the default network.
constexpr NetworkStep steps[] = {
    {"pmp", create<MoPubPostitialAd>, "MoPub Poststitial"},
    {"adm", create<AdMobAd>, "admob newtork"},
    {"mbr", createMediaBrix, "mediaBrix newtork"},
    {"adc", create<AdColonyAd>, "AdColony Network"},
    {"hyp", create<HyprMX>, "HyprMX Network"},
    {"ssa", create<SupersonicAd>, "Supersonic Network"},
    {"aps", create<AppSponsorAd>, "AppSponsor Network"},
    {"apn", create<AppNextAd>, "appnext ad"},
    {"loo", create<LoopMeAd>, "LoopMe newtork"},
    {"trv", create<TestRewardVideoAd>, "testRewardVideoManager"},
    {"hua", create<HualeAd>, "HualeAd newtork"},
    {"xpl", create<XplodeAd>, "Xplode newtork"},
    {"adb", create<AdBudizAd>, "adbuddiz newtork"},
    {"fus", create<FuseBoxAd>, "fuseboxAd"},
    {"gho", create<GameHouseAd>, "gamehouse newtork"},
    {"vun", create<VungleAd>, "vungle newtork"},
    {"lov", create<ApplovinAd>, "applovin newtork"},
    {"cbi", create<ChartBoostAd>, "chartboost ad newtork"},
    {"zap", create<HeyzapAd>, "heyzapad newtork"},
    {"mco", create<MobileCoreAd>, "mobilecore newtork"},
};

// The manager is both the owner of the connection and captured by reference, so the handler must
// not outlive it. The location is passed on unchanged, with the request marked as forced.
void hearGameServices(IInterstitialAdManager& manager) {
    GameServicesManager::getInstance().forcedAdRequested.connect(
        manager, [&manager](const std::string& location) { manager.showAd(location, AdRequest::Forced); });
}

// Completes the path from an overlay document: its action "rewardedVideoSuccess" or
// "rewardedVideoFail" makes OverlayManager emit, and the manager hears the result here. It works
// through the interface, so either kind of manager can be connected.
void hearOverlays(IRewardAdManager& manager) {
    OverlayManager& overlays = OverlayManager::getInstance();
    overlays.rewardedVideoSucceeded.connect(manager, [&manager] { manager.videoSuccess(); });
    overlays.rewardedVideoFailed.connect(manager, [&manager] { manager.videoFail(); });
}

} // namespace

void AdNetworks::setupImmediateAdNetworks() {
    // The managers come before any network is made, in a guarded call separate from those of the
    // networks.
    guarded(
        "Error initializing ad managers!!", [this] { createManagers(); }, ErrorMessage::Appended);
    for (const NetworkStep& step : steps) {
        // A network whose setting is absent is never constructed. A new one needs only a row in
        // `steps`, but the place of that row matters, as it can change the default network.
        if (ALSettings::has(step.setting))
            guarded(std::string("Error setting up ") + step.failureName,
                    [&] { networks.push_back(step.create()); });
    }
}

void AdNetworks::createManagers() {
    // One setting picks both managers, so the two kinds are never mixed. Only its presence is
    // tested; the value is not read.
    if (ALSettings::has("qrv")) {
        interstitialAdManager = make<InterstitialAdManagerTessel>();
        rewardAdManager = make<RewardAdManagerTessel>();
    } else {
        interstitialAdManager = make<InterstitialAdManager>();
        rewardAdManager = make<RewardAdManager>();
    }
    // Follows the branch because both calls dereference the managers, and serves either pair.
    hearGameServices(*interstitialAdManager);
    hearOverlays(*rewardAdManager);
}

} // namespace qfgamewrapper
