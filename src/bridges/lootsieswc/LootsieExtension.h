#pragma once

#include "bridges/ExtensionBridge.h"

namespace bridges {

/// The Lootsie rewards programme. Without the extension its calls do nothing.
class LootsieExtension {
public:
    static constexpr auto extensionId = "com.qrv.LootsieExtension";

    void init(const std::optional<std::string>& key) { bridge.tryCall("initFunctionKey", {key}); }
    void awardAchievement(const std::string& achievementId, const std::string& positionId = {}) {
        bridge.tryCall("showAchievementFunctionKey", {achievementId, positionId});
    }
    /// Opens the rewards page.
    void showWebView() { bridge.tryCall("showWebViewFunctionKey"); }

private:
    ExtensionBridge bridge{extensionId};
};

} // namespace bridges
