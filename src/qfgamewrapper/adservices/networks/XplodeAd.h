#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// The setting "xpl" holds `appHandle` and `appSecret`. It never asks for a backup.
class XplodeAd final : public SdkNetwork {
public:
    XplodeAd() : SdkNetwork("xplode") {
        sdk.call("init", {ALSettings::getSubSetting("xpl", "appHandle"),
                          ALSettings::getSubSetting("xpl", "appSecret")});
        sdk.logEvents({"initialized"});
        offerInterstitials();
    }

    // The network's dashboard spells the breakpoint so.
    void showAd(const std::string&) override { sdk.call("presentPromotion", {"intersitial"}); }
    bool isSupportsMoreGames() const override { return true; }
    void showMoreGames() override { sdk.call("presentPromotion", {"moregames"}); }
};

} // namespace qfgamewrapper
