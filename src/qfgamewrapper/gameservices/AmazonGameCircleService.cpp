#include "qfgamewrapper/gameservices/AmazonGameCircleService.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr int percentComplete = 100;

ValueList wantedFeatures() {
    const std::string setting = toLower(ALSettings::getSetting("agc").value_or(""));
    ValueList features;
    for (const char* feature : {"Achievements", "Leaderboards", "Whispersync"}) {
        if (contains(setting, toLower(feature)))
            features.emplace_back(feature);
    }
    return features;
}

std::function<void(const Value&)> logging(const char* line) {
    return [line](const Value& text) {
        textDebug(line);
        textDebug(text.toText());
    };
}

} // namespace

AmazonGameCircleService::AmazonGameCircleService() {
    initialize();
}

void AmazonGameCircleService::initialize() {
    const Value features = wantedFeatures();
    textDebug("Creating game circle with features:" + features.toText());
    gameCircle.call("create", {features});
    gameCircle.onStatus("serviceReady", logging("Gamecircle is ready to be used."));
    gameCircle.onStatus("serviceNotReady", logging("Gamecircle NOT READY"));
}

void AmazonGameCircleService::displayScoreboard(const std::string& scoreboardId) {
    textDebug("Showing Leaderboard:" + scoreboardId);
    gameCircle.call("showLeaderboards");
}

void AmazonGameCircleService::submitScore(const std::string& scoreboardId, double score, const std::string&) {
    gameCircle.call("submitScore", {scoreboardId, toInt(score)});
}

void AmazonGameCircleService::displayAchievements() {
    gameCircle.call("showAchievements");
}

void AmazonGameCircleService::grantAchievement(const std::string& achievementId) {
    gameCircle.call("updateAchievement", {achievementId, percentComplete});
}

} // namespace qfgamewrapper
