#pragma once

#include "bridges/lootsieswc/LootsieExtension.h"
#include "platform/events/Timer.h"
#include "qfgamewrapper/gameservices/IGameServicesAPI.h"
#include "qfgamewrapper/gameservices/StoreButton.h"

namespace qfgamewrapper {

/// Awards Lootsie achievements for time played and for each level; the setting "lts" describes it.
class LootsieService final : public IGameServicesAPI {
public:
    /// Milliseconds between two awards, unless the sub-setting "timer" says otherwise.
    static constexpr double TIMER_DELAY = 120'000;

    // What the sub-setting "location" can name.
    static constexpr auto POSITION_DEFAULT = "default";
    static constexpr auto POSITION_TOP_LEFT = "topLeft";
    static constexpr auto POSITION_TOP_RIGHT = "topRight";
    static constexpr auto POSITION_BOTTOM_LEFT = "bottomLeft";
    static constexpr auto POSITION_BOTTOM_RIGHT = "bottomRight";
    static constexpr auto POSITION_CENTER_LEFT = "centerLeft";
    static constexpr auto POSITION_CENTER_RIGHT = "centerRight";

    LootsieService();

    void initialize() override;
    std::string getName() const override { return "lootsie"; }
    void displayAchievements() override { extension.showWebView(); }
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;

    /// Starts or stops the awards for time played.
    void toggleTimer(bool running);

    std::string lootsieDisplayLocation = POSITION_DEFAULT;

private:
    void startAwardTimer();
    void openStore();

    bridges::LootsieExtension extension;
    platform::Timer awardTimer{TIMER_DELAY};
    platform::Ref<StoreButton> storeButton;
};

} // namespace qfgamewrapper
