#pragma once

#include "platform/events/Signal.h"
#include "qfgamewrapper/gameservices/IGameServicesAPI.h"

namespace qfgamewrapper {

/// All the build's game services as one. Every call goes to each of them in the order of registration, and a
/// question is answered yes when any says so. One's error reaches the caller.
class GameServicesManager final : public IGameServicesAPI {
public:
    static GameServicesManager& getInstance();
    static void addProvider(platform::Ref<IGameServicesAPI> gameService);

    std::string getName() const override { return "Game Service Manager"; }
    void openOverlay() override;
    void displayScoreboard(const std::string& scoreboardId) override;
    void hideScoreboard() override;
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;
    bool hasAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;
    bool disableAds() override;

    /// The first registered service of that class, or null.
    template <class Service>
    Service* find() const {
        for (const auto& service : activeServices) {
            if (auto* match = dynamic_cast<Service*>(service.get()))
                return match;
        }
        return nullptr;
    }

    /// A service wants a forced interstitial at that location; for the interstitial manager.
    platform::Signal<const std::string&> forcedAdRequested;

private:
    template <class Operation, class... Args>
    void tellAll(Operation operation, const Args&... arguments);

    std::vector<platform::Ref<IGameServicesAPI>> activeServices;
};

} // namespace qfgamewrapper
