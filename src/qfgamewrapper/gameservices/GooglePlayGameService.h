#pragma once

#include "bridges/ExtensionBridge.h"
#include "qfgamewrapper/gameservices/IGameServicesAPI.h"

namespace qfgamewrapper {

/// Google Play Games. The setting "goo" maps the game's names to Google's ids; a name without one is not
/// sent.
class GooglePlayGameService final : public IGameServicesAPI {
public:
    static constexpr auto extensionId = "com.quillfen.playgames";

    GooglePlayGameService();

    void initialize() override;
    std::string getName() const override { return "GooglePlayGameServices"; }
    // While the player is signed out, these two start a sign-in instead.
    void displayScoreboard(const std::string& scoreboardId) override;
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;

private:
    void listen();
    bool isSignedOut();
    /// Logs that `operation` is refused when the service is not supported.
    bool supports(const std::string& operation) const;

    bridges::ExtensionBridge games{extensionId};
    bool initialized = false;
    /// A failed sign-in clears it for the rest of the run.
    bool supported = false;
};

} // namespace qfgamewrapper
