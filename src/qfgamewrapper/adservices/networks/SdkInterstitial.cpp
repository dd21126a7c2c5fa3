/*
 * Drives interstitial SDKs that differ only in the names of their calls and events, which the
 * protocol supplies.
 */
#include "qfgamewrapper/adservices/networks/SdkInterstitial.h"

namespace qfgamewrapper {

using namespace platform;

SdkInterstitial::SdkInterstitial(const std::string& name, Protocol sdkProtocol)
    : SdkNetwork(name), protocol(std::move(sdkProtocol)) {
    // Throws without the extension even when no events are listed, so a derived constructor never
    // gets to offer the network.
    sdk.requiredContext();
    sdk.logEvents(protocol.loggedEvents);
    if (protocol.failureEvent.empty())
        return;
    sdk.logEvents({protocol.failureEvent});
    sdk.on(protocol.failureEvent, [](const Value&) { interstitials().showBackupAd(); });
}

void SdkInterstitial::showAd(const std::string& location) {
    // No question means always ready; a question that fails counts as not ready.
    if (!protocol.readyQuestion.empty() && !sdk.ask(protocol.readyQuestion))
        return interstitials().showBackupAd();
    AdNetworkBase::showAd(location);
    sdk.call(protocol.showCall, protocol.showArguments);
}

} // namespace qfgamewrapper
