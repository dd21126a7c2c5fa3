/*
 * Spreads each game service call over the registered providers, so that the game deals with one
 * object. Commands go through tellAll, while the two yes-or-no questions count the providers that
 * agree. All of them work on the list that addProvider fills, and with an empty list commands do
 * nothing and questions are answered no.
 */
#include "qfgamewrapper/gameservices/GameServicesManager.h"

namespace qfgamewrapper {

using namespace platform;

GameServicesManager& GameServicesManager::getInstance() {
    return statics<GameServicesManager>();
}

void GameServicesManager::addProvider(Ref<IGameServicesAPI> gameService) {
    getInstance().activeServices.push_back(std::move(gameService));
}

// Takes a pointer to an interface method, and the virtual call picks each provider's own version.
// The arguments stay const references, so one provider cannot use them up before the next. An
// exception ends the loop, and later providers miss the call. No provider may be added from inside
// such a call, because growing the vector would invalidate the loop.
template <class Operation, class... Args>
void GameServicesManager::tellAll(Operation operation, const Args&... arguments) {
    for (const auto& service : activeServices)
        std::invoke(operation, *service, arguments...);
}

void GameServicesManager::openOverlay() {
    tellAll(&IGameServicesAPI::openOverlay);
}

void GameServicesManager::displayScoreboard(const std::string& scoreboardId) {
    tellAll(&IGameServicesAPI::displayScoreboard, scoreboardId);
}

void GameServicesManager::hideScoreboard() {
    tellAll(&IGameServicesAPI::hideScoreboard);
}

void GameServicesManager::submitScore(const std::string& scoreboardId, double score,
                                      const std::string& extra) {
    tellAll(&IGameServicesAPI::submitScore, scoreboardId, score, extra);
}

void GameServicesManager::displayAchievements() {
    tellAll(&IGameServicesAPI::displayAchievements);
}

void GameServicesManager::grantAchievement(const std::string& achievementId) {
    tellAll(&IGameServicesAPI::grantAchievement, achievementId);
}

void GameServicesManager::receiveGameState(const std::string& gameState) {
    tellAll(&IGameServicesAPI::receiveGameState, gameState);
}

bool GameServicesManager::hasAchievement(const std::string& achievementId) {
    // Counting asks every provider, even after one has said yes.
    return std::ranges::count_if(activeServices, [&](const auto& service) {
               return service->hasAchievement(achievementId);
           }) > 0;
}

bool GameServicesManager::disableAds() {
    return std::ranges::count_if(activeServices, &IGameServicesAPI::disableAds) > 0;
}

} // namespace qfgamewrapper
