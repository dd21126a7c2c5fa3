/*
 * Passes the game's score and achievement requests to the GameCircle extension. The setting "agc"
 * is read once, at construction, into three flags, and initialize turns these into the feature
 * list for the extension's "create" call. The extension's readiness is only logged, and requests
 * do not wait for it.
 */
#include "qfgamewrapper/gameservices/AmazonGameCircleService.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// The extension is told a progress value, so granting an achievement outright means reporting it
// as fully complete.
constexpr int percentComplete = 100;

// The setting is lowered before the search, so the feature must be given in lower case.
// "Leaderboards,Whispersync" turns on two flags, and a missing setting none.
bool named(std::string_view feature) {
    return contains(toLower(ALSettings::getSetting("agc").value_or("")), feature);
}

std::function<void(const Value&)> logging(const char* line) {
    // Only the pointer is captured, so the line must outlive the handler, as a string literal
    // does.
    return [line](const Value& text) {
        textDebug(line);
        textDebug(text.toText());
    };
}

} // namespace

AmazonGameCircleService::AmazonGameCircleService()
    : hasAchievements(named("achievements")), hasLeaderboards(named("leaderboards")),
      hasWhispersync(named("whispersync")) {
    // The flags and the bridge are ready by now, and initialize needs both. Calling it again would
    // send "create" a second time.
    initialize();
}

void AmazonGameCircleService::initialize() {
    const std::pair<bool, const char*> offered[] = {{hasAchievements, "Achievements"},
                                                    {hasLeaderboards, "Leaderboards"},
                                                    {hasWhispersync, "Whispersync"}};
    ValueList wanted;
    for (const auto& [isWanted, feature] : offered) {
        if (isWanted)
            wanted.emplace_back(feature);
    }
    // Wrapped as one value, so that the extension receives a single list argument and not one
    // argument for each feature.
    const Value features = std::move(wanted);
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
    // The extension gets a whole number, and the extra text is not passed on.
    gameCircle.call("submitScore", {scoreboardId, toInt(score)});
}

void AmazonGameCircleService::displayAchievements() {
    gameCircle.call("showAchievements");
}

void AmazonGameCircleService::grantAchievement(const std::string& achievementId) {
    gameCircle.call("updateAchievement", {achievementId, percentComplete});
}

} // namespace qfgamewrapper
