/*
 * Starts an optional device extension, keeps a settings button for it, and offers its opt-in as
 * game states arrive. The button's click and the registered action both end in `showSettings`,
 * which passes the request on to the extension.
 */
#include "qfgamewrapper/QuickLaunchManager.h"

#include "platform/Application.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/assets/ActionManager.h"
#include "qfgamewrapper/assets/EmbeddedPicture.h"
#include "qfgamewrapper/overlays/OverlayManager.h"
#include "qfgamewrapper/ui/Panels.h"

namespace qfgamewrapper {

using namespace platform;

QuickLaunchManager::QuickLaunchManager() : active(ALSettings::is("qui", "true")) {
    // An inactive manager starts no service and leaves `settingsButton` null, so `active` has to
    // be checked before the button is used.
    if (!active)
        return;
    textDebug("QuickLaunch Creating");
    service.tryCall("start");
    textDebug("QuickLaunch Finished");
    settingsButton = embeddedButton("lockScreenSettings.png");
    // Sets the button flush with the right edge, from the stage width at construction: 1024 less a
    // 64 wide button gives 960.
    settingsButton->setX(Application::current().stage().stageWidth() - settingsButton->width());
    settingsButton->click.connect(*this, [this] { showSettings(); });
    ActionManager::registerAction(*this, "showQuickLaunchSettings", 0,
                                  [this](const ActionManager::Fields&) { showSettings(); });
}

QuickLaunchManager& QuickLaunchManager::getInstance() {
    return statics<QuickLaunchManager>();
}

void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& gameState) {
    QuickLaunchManager& manager = getInstance();
    if (!manager.active)
        return;
    textDebug("QuickLaunch: received game state: " + gameState);
    // Nothing remembers an earlier offer, so each state that passes this test asks for the opt-in
    // again.
    if (showOnMainMenuOnly(manager.settingsButton, gameState)) {
        textDebug("QuickLaunch Showing Opt-In");
        manager.service.tryCall("showOptIn");
        OverlayManager::checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
    }
}

void QuickLaunchManager::showSettings() {
    textDebug("QuickLaunch onShowSettings");
    service.tryCall("showSettings");
}

} // namespace qfgamewrapper
