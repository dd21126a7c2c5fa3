#include "qfgamewrapper/host/GameScores.h"

#include "platform/base/Numbers.h"
#include "qfgamewrapper/host/TestingMessage.h"

namespace qfgamewrapper {

using namespace platform;

void GameScores::displayScoreboard(const std::string& scoreboardId) {
    log.withDebug("DisplayScoreboard: " + scoreboardId);
    describeForTesting("Display Leaderboard with id:\n" + scoreboardId +
                       "\n\nThe actual leaderboard system used will vary by environment.");
}

void GameScores::submitScore(const std::string& scoreboardId, double score, const std::string&) {
    const std::string submitting = "Submitting score of:" + formatNumber(score);
    log.withDebug(submitting + " with leaderboard id:" + scoreboardId);
    describeForTesting(submitting + "\n with leaderboard id:" + scoreboardId +
                       "\n\n If you want to display a leaderboard you must call displayScoreboard");
}

void GameScores::grantAchievement(std::string aId) {
    std::erase_if(aId, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    log.withDebug("achievement granted:" + aId);
    describeForTesting("Achievement granted with id:\n" + aId +
                       "\n\nThe actual achievement system used will vary by environment.");
}

} // namespace qfgamewrapper
