/*
 * Shows a description in an overlay on the desktop. The text is stored before the overlays are
 * checked, so it is in place when they are.
 */
#include "qfgamewrapper/host/TestingMessage.h"

#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

namespace qfgamewrapper {

bool describeForTesting(const std::string& description) {
    if (QFGameWrapper::ctx().platform != PlatformType::DESKTOP)
        return false;
    GameConfig::set("testingMessage", description);
    OverlayManager::checkOverlaysWithGameLocation("message");
    return true;
}

} // namespace qfgamewrapper
