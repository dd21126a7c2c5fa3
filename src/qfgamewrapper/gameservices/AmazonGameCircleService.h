#pragma once

#include "bridges/ExtensionBridge.h"
#include "qfgamewrapper/gameservices/IGameServicesAPI.h"

namespace qfgamewrapper {

/// Amazon GameCircle, with the features that the setting "agc" names. It takes the game's own ids.
class AmazonGameCircleService final : public IGameServicesAPI {
public:
    static constexpr auto extensionId = "com.quillfen.gamecircle";

    /// Throws without the extension.
    AmazonGameCircleService();

    void initialize() override;
    std::string getName() const override { return "amazongamecircle"; }
    /// Shows the overview of all boards.
    void displayScoreboard(const std::string& scoreboardId) override;
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;

    // The features that "agc" names, in any case and anywhere in its value.
    const bool hasAchievements;
    const bool hasLeaderboards;
    const bool hasWhispersync;

private:
    bridges::ExtensionBridge gameCircle{extensionId};
};

} // namespace qfgamewrapper
