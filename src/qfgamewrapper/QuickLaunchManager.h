#pragma once

#include "bridges/ExtensionBridge.h"
#include "platform/display/Node.h"

namespace qfgamewrapper {

/// Offers the lock-screen service on the main menu and keeps a button for its settings there, where the
/// setting "qui" asks for that.
class QuickLaunchManager : private platform::Owner {
public:
    static constexpr auto extensionId = "com.quillfen.quicklaunch";

    QuickLaunchManager();
    static QuickLaunchManager& getInstance();

    static void checkOverlaysWithGameLocation(const std::string& gameState);

    const bool active;

private:
    void showSettings();

    bridges::ExtensionBridge service{extensionId};
    platform::Ref<platform::Node> settingsButton;
};

} // namespace qfgamewrapper
