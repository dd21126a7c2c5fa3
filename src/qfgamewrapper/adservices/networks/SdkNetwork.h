#pragma once

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdNetworkBase.h"
#include "qfgamewrapper/adservices/IInterstitialAdManager.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"
#include "qfgamewrapper/adservices/networks/AdSdk.h"

namespace qfgamewrapper {

/// A network whose SDK is the extension that bears its name.
class SdkNetwork : public AdNetworkBase {
protected:
    explicit SdkNetwork(const std::string& name) : AdNetworkBase(name), sdk(name) {}

    AdSdk sdk;
};

} // namespace qfgamewrapper
