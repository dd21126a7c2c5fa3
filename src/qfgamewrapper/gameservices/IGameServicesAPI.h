#pragma once

#include "platform/events/Object.h"

#include <string>

namespace qfgamewrapper {

/// A service for leaderboards, achievements or rewards. Whatever it does not override, it ignores.
class IGameServicesAPI : public platform::Object {
public:
    /// Each service calls it from its own constructor.
    virtual void initialize() {}
    virtual std::string getName() const = 0;

    virtual void openOverlay() {}
    virtual void displayScoreboard(const std::string& /*scoreboardId*/) {}
    virtual void hideScoreboard() {}
    virtual void submitScore(const std::string& /*scoreboardId*/, double /*score*/,
                             const std::string& /*extra*/) {}
    virtual void displayAchievements() {}
    virtual void grantAchievement(const std::string& /*achievementId*/) {}
    virtual bool hasAchievement(const std::string& /*achievementId*/) { return false; }
    virtual void receiveGameState(const std::string& /*gameState*/) {}
    /// True asks for interstitials to be skipped, unless they are forced.
    virtual bool disableAds() { return false; }
};

} // namespace qfgamewrapper
