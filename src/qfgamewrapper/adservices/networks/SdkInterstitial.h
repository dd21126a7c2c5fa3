#pragma once

#include "qfgamewrapper/adservices/networks/SdkNetwork.h"

namespace qfgamewrapper {

/// A network that shows an interstitial with one call of its SDK. A subclass describes that in a `Protocol`,
/// starts the SDK and registers.
class SdkInterstitial : public SdkNetwork {
public:
    void showAd(const std::string& location) override;

protected:
    struct Protocol {
        std::string showCall;
        platform::ValueList showArguments;
        /// Where there is one it is asked first, and a no brings a backup.
        std::string readyQuestion;
        /// Where there is one it brings a backup, whether or not this network was asked.
        std::string failureEvent;
        std::vector<std::string> loggedEvents;
    };

    /// Throws without the extension.
    SdkInterstitial(const std::string& name, Protocol sdkProtocol);

private:
    Protocol protocol;
};

} // namespace qfgamewrapper
