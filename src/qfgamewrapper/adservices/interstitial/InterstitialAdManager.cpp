/*
 * Chooses which adapter is asked for an interstitial and moves on when that one cannot show.
 * `showAd` clears the previous request, consults the skip rules and asks a drawn network;
 * `showBackupAd` then draws among those that have not failed and, if no draw helps, walks the
 * adapter list. `currentNetwork` marks an open request, and while it is empty, calls for a backup
 * do nothing.
 */
#include "qfgamewrapper/adservices/interstitial/InterstitialAdManager.h"

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/adservices/AdReports.h"

#include <algorithm>

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr std::size_t maxBackups = 5;
// Draws are independent and may repeat, so when every name with a weight has failed, only this
// limit ends the search.
constexpr int maxBackupDraws = 100;

bool isListed(const std::vector<std::string>& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

} // namespace

// The check runs when the server's reply is read, so only adapters that are registered and alive
// by then get a share of the weights.
InterstitialAdManager::InterstitialAdManager()
    : weights([this](const std::string& name) { return findNetwork(name) != nullptr; }) {
    textDebug("Intersitial Ad Manager Created");
    weights.requestWeights();
}

void InterstitialAdManager::includeAdProvider(AdNetworkBase& adapter) {
    // Taken before the shuffle, so the default stays the first adapter registered, whatever the
    // order becomes.
    if (adProviders.empty())
        defaultProvider = &adapter;
    adProviders.emplace_back(&adapter);
    shuffleKnuth(adProviders);
}

void InterstitialAdManager::receiveGameState(const std::string& gameState) {
    textDebug("IntersitialAdManager::receiveGameState : " + gameState);
    // If "gta" is "menu,pause", the state "menu" requests an advert at the location "menu_autoAd".
    if (const auto states = ALSettings::getSetting("gta"); states && isListed(split(*states, ","), gameState))
        showAd(gameState + "_autoAd");
    // Each call is guarded by itself, so an adapter that throws does not keep the state from the
    // rest.
    for (AdNetworkBase* network : livingProviders())
        guarded("Error passing the game state to " + network->networkName,
                [&] { network->receiveGameState(gameState); });
}

void InterstitialAdManager::showAd(const std::string& location, AdRequest request) {
    lastLocation = location;
    // Cleared before the rules are asked: after a skipped request, a late failure from the
    // previous one finds no network and cannot bring up an advert.
    currentNetwork = {};
    failedNetworks.clear();
    backupCount = 0;
    if (!skipRules.admit(request))
        return;
    if (livingProviders().empty())
        return textDebug("No Ad Providers Available");
    AdNetworkBase* network = chooseNetwork();
    if (network)
        recordEvent("AdCalled-" + network->networkName);
    ask(network);
}

std::vector<AdNetworkBase*> InterstitialAdManager::livingProviders() const {
    return livingOf(adProviders);
}

AdNetworkBase* InterstitialAdManager::chooseNetwork() const {
    if (weights.primaryNetwork() == "all") {
        const std::vector<AdNetworkBase*> living = livingProviders();
        textDebug("number of providers:" + std::to_string(living.size()));
        // Relies on `showAd` having checked that at least one adapter lives.
        const std::size_t index = randomIndex(living.size());
        textDebug("pick num:" + std::to_string(index));
        return living[index];
    }
    const std::string name = weights.selectNetwork();
    textDebug("selecting network.  Trying for:" + name);
    return getNetworkByName(name);
}

AdNetworkBase* InterstitialAdManager::findNetwork(const std::string& name) const {
    const std::vector<AdNetworkBase*> living = livingProviders();
    const auto found = std::ranges::find(living, name, &AdNetworkBase::networkName);
    return found == living.end() ? nullptr : *found;
}

AdNetworkBase* InterstitialAdManager::getNetworkByName(const std::string& name) const {
    AdNetworkBase* found = findNetwork(name);
    textDebug(found ? "found network" : "network not found, using default");
    return found ? found : defaultProvider.get();
}

void InterstitialAdManager::ask(AdNetworkBase* network) {
    if (!network)
        return giveUp("No Ad Providers Available");
    // Set before the call, because an adapter may report failure from within `showAd`, and
    // `showBackupAd` ignores reports while this is empty.
    currentNetwork = network;
    guarded("Error showing an ad from " + network->networkName, [&] { network->showAd(lastLocation); });
}

void InterstitialAdManager::showBackupAd() {
    if (!currentNetwork)
        return;
    textDebug("showing backup ad. provider count:" + std::to_string(backupCount));
    failedNetworks.push_back(currentNetwork->networkName);
    // The count also includes the steps taken through the list, so it can pass the limit after
    // fewer than six failures.
    if (++backupCount > maxBackups)
        giveUp("Unable to show an ad");
    else if (const auto name = drawUntriedNetwork())
        ask(getNetworkByName(*name));
    else
        fallBackOnListOrder();
}

std::optional<std::string> InterstitialAdManager::drawUntriedNetwork() const {
    for (int draw = 0; draw < maxBackupDraws; ++draw) {
        const std::string name = weights.selectNetwork();
        if (!isListed(failedNetworks, name))
            return name;
        for (auto failures = std::ranges::count(failedNetworks, name); failures > 0; --failures)
            textDebug("Network:" + name + " has already failed.  Trying for another.");
    }
    return std::nullopt;
}

void InterstitialAdManager::fallBackOnListOrder() {
    const std::vector<AdNetworkBase*> living = livingProviders();
    if (backupCount >= living.size())
        return giveUp("no more backup ad providers.");
    // Indexes with the count and then raises it: after a first failure the count is 1, so the
    // second adapter is taken and the count becomes 2.
    AdNetworkBase* network = living[backupCount++];
    textDebug("selected:" + network->networkName);
    if (network->networkName != weights.primaryNetwork())
        return ask(network);
    textDebug("This the primary network.  Selecting another.");
    // Passing over the primary network counts as another failure. Each round raises the count, so
    // these two methods cannot call each other without end.
    showBackupAd();
}

void InterstitialAdManager::giveUp(const std::string& reason) {
    textDebug(reason);
    currentNetwork = {};
}

} // namespace qfgamewrapper
