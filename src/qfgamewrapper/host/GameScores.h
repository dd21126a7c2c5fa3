#pragma once

#include "qfgamewrapper/LogFunction.h"

namespace qfgamewrapper {

/// The running game's leaderboards and achievements.
class GameScores {
public:
    explicit GameScores(const LogFunction& log) : log(log) {}

    void displayScoreboard(const std::string& scoreboardId);
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
    /// White space is no part of an id.
    void grantAchievement(std::string aId);

private:
    const LogFunction& log;
};

} // namespace qfgamewrapper
