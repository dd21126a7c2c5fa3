#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// The setting "fus" is the game's key. Each request first asks the SDK whether it has an advert.
class FuseBoxAd final : public SdkNetwork {
public:
    FuseBoxAd();

    void showAd(const std::string& location) override;

private:
    void onAvailability(const platform::Value& answer);
    void checkBackup();

    /// Whether the SDK's session has started.
    bool isReady = false;
    /// The SDK reports a missing advert twice, and only the first report may bring a backup.
    bool adRequested = false;
};

} // namespace qfgamewrapper
