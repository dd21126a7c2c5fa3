#pragma once

#include "qfgamewrapper/LogFunction.h"

namespace qfgamewrapper {

class GameServicesManager;

/// The running game's leaderboards and achievements. Without game services nothing happens.
class GameScores {
public:
    GameScores(const LogFunction& log, const platform::Weak<GameServicesManager>& services)
        : log(log), services(services) {}

    void displayScoreboard(const std::string& scoreboardId);
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
    /// White space is no part of an id.
    void grantAchievement(std::string aId);
    void hideScoreboard();
    void showAchievements();
    bool hasAchievement(const std::string& achievementId);

    bool usingGameServices() const { return bool(services); }
    std::string getGameServicesName() const;

private:
    const LogFunction& log;
    const platform::Weak<GameServicesManager>& services;
};

} // namespace qfgamewrapper
