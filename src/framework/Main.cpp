/*
 * Prepares assets and sound when made, and starts the game once it is put on the stage. `init`
 * hooks up the app's activation and `startGame` makes the `GameManager`; `begin` then starts the
 * flow of play and adds the module's game on top. With `useExternalSceneData` on, `begin` waits
 * for the level document, so that play does not start on levels about to be replaced.
 */
#include "framework/Main.h"

#include "framework/ExternalAPIManager.h"
#include "framework/GameManager.h"
#include "framework/GameState.h"
#include "framework/SoundManager.h"
#include "framework/core/Loading.h"
#include "framework/playerUnique/GameData.h"
#include "framework/playerUnique/GameModule.h"
#include "framework/playerUnique/InitMainAssets.h"
#include "platform/Application.h"

namespace framework {

using namespace platform;

namespace {

constexpr double backgroundFrameRate = 1;

} // namespace

Main::Main() {
    InitMainAssets::run();
    soundManager = make<SoundManager>();
    awaitingStage = addedToStage.connect(*this, [this] { init(); });
    ExternalAPIManager::REFERENCE()->doAction("gameDoneLoading");
}

void Main::init() {
    // Being put on the stage again must not start a second game.
    awaitingStage.cancel();
    Application::current().activated.connect(*this, [this] { onStageActivate(); });
    Application::current().deactivated.connect(*this, [this] { onStageDeactivate(); });
    startGame();
}

void Main::startGame() {
    gameManager = add<GameManager>(soundManager);
    if (!GameState::vars().useExternalSceneData.isTrue()) {
        begin();
        return;
    }
    const std::string address = resolveAddress(GameModule::current().file->address(), "sceneData.xml");
    // The last handler ignores whether the load succeeded, so without the file play begins with
    // the levels that `GameData` already has.
    loadFile(
        *this, address,
        [address](const Bytes& text) { GameData::replaceXML(XmlElement::parse(text, address)); },
        [this](bool) { begin(); });
}

void Main::begin() {
    // A faulty action of the first menu must not leave the module without its game.
    CodeDomain::current().runEvent([this] { gameManager->begin(); });
    includeEngines();
}

void Main::includeEngines() {
    addChild(GameModule::current().makeGame());
}

void Main::onStageActivate() {
    const Variables& vars = GameState::vars();
    if (!vars.mobileApp)
        return;
    soundManager->resumeAudio();
    const double authoredRate = GameModule::current().file->frameRate();
    // An `orgFrameRate` above 0 wins: 24 is used as it is, while 0 gives the rate of the module's
    // file.
    Application::current().stage().setFrameRate(vars.orgFrameRate > 0 ? vars.orgFrameRate : authoredRate);
}

void Main::onStageDeactivate() {
    if (!GameState::vars().mobileApp)
        return;
    soundManager->suspendAudio();
    Application::current().stage().setFrameRate(backgroundFrameRate);
}

} // namespace framework
