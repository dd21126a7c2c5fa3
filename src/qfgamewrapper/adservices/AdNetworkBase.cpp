/*
 * Gives ad adapters their shared plumbing: access to the two managers, registration with them, and
 * event names that end in the network's name. Registration needs the managers to exist already, so
 * an adapter has to start after they have been created.
 */
#include "qfgamewrapper/adservices/AdNetworkBase.h"

#include "platform/base/Error.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/adservices/AdReports.h"
#include "qfgamewrapper/adservices/IInterstitialAdManager.h"
#include "qfgamewrapper/adservices/IRewardAdManager.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// Turns a missing manager into an error at the point of use, so callers can work with a reference.
template <class Manager>
Manager& required(Manager* manager) {
    if (!manager)
        throw Error("there is no ad manager");
    return *manager;
}

} // namespace

AdNetworkBase::AdNetworkBase(std::string name) : networkName(std::move(name)) {
    // Uses the member, because `name` has been moved from by now.
    textDebug("Created Ad Provider:" + networkName);
}

void AdNetworkBase::showAd(const std::string& location) {
    textDebug("Showing ad in location:" + location + " using provider:" + networkName);
}

IInterstitialAdManager& AdNetworkBase::interstitials() {
    return required(QFGameWrapper::interstitialAdManager());
}

IRewardAdManager& AdNetworkBase::rewards() {
    return required(QFGameWrapper::rewardAdManager());
}

void AdNetworkBase::offerInterstitials() {
    interstitials().includeAdProvider(*this);
}

void AdNetworkBase::offerRewardedVideo() {
    // Set before registering, so the manager already sees the flag when it receives the adapter.
    supportsRewardedVideo = true;
    rewards().includeAdProvider(*this);
}

void AdNetworkBase::record(const std::string& step) const {
    recordEvent(step + networkName);
}

void AdNetworkBase::announce(const std::string& step) const {
    announceEvent(step + networkName);
}

} // namespace qfgamewrapper
