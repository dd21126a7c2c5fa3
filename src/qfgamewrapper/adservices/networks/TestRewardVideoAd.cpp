/*
 * Stands in for a real network by opening a promotion overlay as the rewarded video, without any
 * SDK.
 */
#include "qfgamewrapper/adservices/networks/TestRewardVideoAd.h"

#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

namespace qfgamewrapper {

using namespace platform;

TestRewardVideoAd::TestRewardVideoAd() : AdNetworkBase(name) {
    textDebug("Created Test Reward Video Ad");
    offerRewardedVideo();
}

void TestRewardVideoAd::showRewardedVideo() {
    constexpr auto location = "rewardedVideoTesting";
    OverlayManager::checkOverlaysWithGameLocation(location);
    // With no overlay there are no actions to give a result, so the failure is reported here.
    if (!OverlayManager::hasOverlayFor(location))
        rewards().videoFail();
}

} // namespace qfgamewrapper
