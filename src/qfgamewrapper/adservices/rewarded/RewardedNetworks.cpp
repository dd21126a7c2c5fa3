/*
 * Decides which network serves a rewarded video. Networks register through include, while the
 * priority list holds names only, first built in and later taken from the server's reply. Each
 * search walks that list, matches names against the living networks and stops at the first that
 * says it has a video.
 */
#include "qfgamewrapper/adservices/rewarded/RewardedNetworks.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"
#include "qfgamewrapper/adservices/MediationRequest.h"
#include "qfgamewrapper/adservices/networks/TestRewardVideoAd.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

std::vector<std::string> usualOrder() {
    return {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony"};
}

bool hasVideo(AdNetworkBase& network, const RewardOffer& offer) {
    recordEvent("rewardStats-check-" + network.networkName);
    const bool available = network.isRewardedVideoAvailable(offer);
    recordEvent("rewardStats-" + network.networkName + (available ? "-success" : "-fail"));
    if (available)
        textDebug("found:" + network.networkName);
    return available;
}

} // namespace

RewardedNetworks::RewardedNetworks() : rewardedAdPriorityList(usualOrder()) {
    // The test network always has a video, so it goes last: a name after it would not be reached
    // once it is registered.
    rewardedAdPriorityList.emplace_back(TestRewardVideoAd::name);
}

void RewardedNetworks::requestOrder() {
    askMediationServer(*this, "Rewarded Ad flow request:", "api/getRewardedAdOrder",
                       [this](const Response& reply) {
                           // A failed request leaves the list as it is, with the test network
                           // still at its end.
                           if (reply.ok())
                               readOrder(reply.body);
                           else
                               textDebug("RewardAdManager: error receiving json data");
                       });
}

void RewardedNetworks::readOrder(const std::string& reply) {
    textDebug("Rewarded Ad Network jsonReady." + reply);
    const std::optional<Value> order = parseJson(reply);
    if (!order) {
        trace("RewardAdManager: error getting needed information from json data");
        // An unreadable reply restores the built-in names without the test network.
        rewardedAdPriorityList = usualOrder();
        return;
    }
    // The server's list replaces the built-in one entirely, so a network it leaves out, the test
    // network included, is no longer asked.
    rewardedAdPriorityList.clear();
    for (const Value& name : order->asList())
        textDebug("Rewarded Ad Network jsonReady: added " +
                  rewardedAdPriorityList.emplace_back(name.toText()));
}

std::vector<AdNetworkBase*> RewardedNetworks::all() const {
    return livingOf(adProviders);
}

AdNetworkBase* RewardedNetworks::getRewardedVideoProvider(const RewardOffer& offer) const {
    textDebug("getRewardedVideoProvider");
    recordEvent("rewardStats-getRewardedVideoProvider");
    for (const std::string& name : rewardedAdPriorityList) {
        textDebug("find: " + name);
        for (AdNetworkBase* network : all()) {
            textDebug("check: " + network->networkName);
            // The name is compared first, so only networks whose turn has come are asked and
            // recorded. If "mediabrix" has nothing and "hyprmx" has a video, "supersonic" is not
            // asked.
            if (network->networkName == name && hasVideo(*network, offer))
                return network;
        }
    }
    return nullptr;
}

} // namespace qfgamewrapper
