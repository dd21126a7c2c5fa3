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
    OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting");
    if (!OverlayManager::isAnyShowing())
        rewards().videoFail();
}

} // namespace qfgamewrapper
