/*
 * Forwards the game's leaderboard and achievement requests to the game services, or on the desktop
 * describes them in a testing message instead. Showing a board, submitting a score and granting an
 * achievement take that detour; the other calls go straight to the services. Both the log and the
 * weak pointer to the services are held by reference, so their owner must outlive this object, and
 * services that come or go later are noticed at the next call.
 */
#include "qfgamewrapper/host/GameScores.h"

#include "platform/base/Numbers.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/host/TestingMessage.h"

namespace qfgamewrapper {

using namespace platform;

void GameScores::displayScoreboard(const std::string& scoreboardId) {
    log.withDebug("DisplayScoreboard: " + scoreboardId);
    const std::string description = "Display Leaderboard with id:\n" + scoreboardId +
                                    "\n\nThe actual leaderboard system used will vary by environment.";
    // The description comes first: on the desktop it is shown even without services, and the
    // services are then not called.
    if (!describeForTesting(description) && services)
        services->displayScoreboard(scoreboardId);
}

void GameScores::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
    const std::string submitting = "Submitting score of:" + formatNumber(score);
    log.withDebug(submitting + " with leaderboard id:" + scoreboardId);
    const std::string description =
        submitting + "\n with leaderboard id:" + scoreboardId +
        "\n\n If you want to display a leaderboard you must call displayScoreboard";
    if (!describeForTesting(description) && services)
        services->submitScore(scoreboardId, score, extra);
}

void GameScores::grantAchievement(std::string aId) {
    // Removes the space and the characters from tab to carriage return, wherever they stand: "
    // first win\n" becomes "firstwin". The parameter is a copy, so the caller's text stays as it
    // was.
    std::erase_if(aId, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    log.withDebug("achievement granted:" + aId);
    const std::string description = "Achievement granted with id:\n" + aId +
                                    "\n\nThe actual achievement system used will vary by environment.";
    if (!describeForTesting(description) && services)
        services->grantAchievement(aId);
}

void GameScores::hideScoreboard() {
    if (services)
        services->hideScoreboard();
}

void GameScores::showAchievements() {
    if (services)
        services->displayAchievements();
}

// Without services the answer is false, the same as for an achievement not yet earned.
bool GameScores::hasAchievement(const std::string& achievementId) {
    return services && services->hasAchievement(achievementId);
}

std::string GameScores::getGameServicesName() const {
    return services ? services->getName() : "none";
}

} // namespace qfgamewrapper
