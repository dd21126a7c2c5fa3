#pragma once

#include "bridges/ExtensionBridge.h"
#include "qfgamewrapper/gameservices/IGameServicesAPI.h"
#include "qfgamewrapper/gameservices/StoreButton.h"

namespace qfgamewrapper {

/// Logs achievements with the SessionM rewards programme, presents unclaimed rewards, and holds interstitials
/// back while the player collects them. The setting "sem" is the app's id.
class SessionMService final : public IGameServicesAPI {
public:
    static constexpr auto extensionId = "com.quillfen.sessionm";

    /// Null on a device without the extension. Throws when the session cannot be started.
    static platform::Ref<SessionMService> create();
    SessionMService();

    std::string getName() const override { return "sessionM"; }
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;
    bool disableAds() override;

    void logAction() { sdk.call("logAction", {"custom"}); }

private:
    void listen();
    void onUserAction(const platform::Value& action);
    void greetOnMainMenu();
    void openStore();
    bool ignoresRewards() const;

    bridges::ExtensionBridge sdk{extensionId};
    platform::Ref<StoreButton> storeButton = platform::make<StoreButton>("storeButton.png");
    /// Closed without being claimed, since the last claim or tap on the store button.
    int rewardsClosed = 0;
};

} // namespace qfgamewrapper
