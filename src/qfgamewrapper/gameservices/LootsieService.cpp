/*
 * Drives the Lootsie extension from three sides: a repeating timer, the game's own achievements
 * and the game states it reports. The constructor runs initialize, which hands over the
 * sub-setting "id" before it starts the timer and creates the store button; receiveGameState and
 * openStore both need that button. Awards go straight to the extension, while the button's count
 * is only a local signal, set to 1 or 0.
 */
#include "qfgamewrapper/gameservices/LootsieService.h"

#include "platform/base/Numbers.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/ui/Panels.h"

namespace qfgamewrapper {

using namespace platform;

LootsieService::LootsieService() {
    textDebug("Creating Lootsie Game Service");
    initialize();
}

void LootsieService::initialize() {
    textDebug("Init Lootsie: ");
    extension.init(ALSettings::getSubSetting("lts", "id"));
    if (const auto location = ALSettings::getSubSetting("lts", "location")) {
        textDebug("Display at location: " + *location);
        lootsieDisplayLocation = *location;
    }
    startAwardTimer();
    storeButton = make<StoreButton>("lootsieOverlay.png");
    storeButton->click.connect(*this, [this] { openStore(); });
}

void LootsieService::startAwardTimer() {
    const std::string period = ALSettings::getSubSetting("lts", "timer").value_or("");
    // A missing or unusable period leaves the interval from the header in force, as only a number
    // above zero replaces it; "30000" gives an award every 30 seconds.
    if (const double periodMs = parseLeadingInteger(period); periodMs > 0) {
        textDebug("Timer override: " + period);
        awardTimer.setIntervalMs(periodMs);
    }
    awardTimer.ticked.connect(*this, [this] {
        textDebug("Lootsie:: onTimer - award achievement");
        extension.awardAchievement("timer");
    });
    awardTimer.start();
}

void LootsieService::toggleTimer(bool running) {
    if (running)
        awardTimer.start();
    else
        awardTimer.stop();
}

void LootsieService::grantAchievement(const std::string& achievementId) {
    textDebug("Lootsie:: grantAchievement - " + achievementId);
    extension.awardAchievement(achievementId);
}

void LootsieService::receiveGameState(const std::string& gameState) {
    if (gameState == "level_end") {
        textDebug("Lootsie:: receiveGameState - award levelComplete");
        extension.awardAchievement("levelComplete");
    }
    textDebug("Lootsie: received game state: " + gameState);
    // The state "level_end" comes through here too, after its award, so the button follows it like
    // any other state.
    if (showOnMainMenuOnly(storeButton, gameState))
        storeButton->setCount(1);
}

void LootsieService::openStore() {
    storeButton->setCount(0);
    textDebug("Lootsie: Opening Web View");
    extension.showWebView();
}

} // namespace qfgamewrapper
