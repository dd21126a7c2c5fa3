/*
 * Hosts a game module from loading to shutdown. loadGame clears away the old game, shows the
 * splash unless it is skipped, and starts a loader; once that completes, the module's API class is
 * wrapped in a proxy, told about the host and shown. From then on the game's commands come in
 * through onGameApiEvent and the host's events go out through notifyGame. A failure on the way
 * ends in abandonLoad, which shuts down before it announces the failure. The loader and the proxy
 * are the state that tells how far a game has come, and shutdownGame empties both.
 */
#include "qfgamewrapper/GameWrapper.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/base/Error.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/QuickLaunchManager.h"
#include "qfgamewrapper/RetentionManager.h"
#include "qfgamewrapper/adservices/tessel/RewardAdManagerTessel.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/host/CallsByName.h"
#include "qfgamewrapper/host/Contract.h"
#include "qfgamewrapper/host/GameCommands.h"
#include "qfgamewrapper/host/LocalLoader.h"
#include "qfgamewrapper/host/Splash.h"
#include "qfgamewrapper/host/StorePages.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

using bridges::QFGameDataAPI;

// The object with the methods that games call by name is made once here; shakeHands passes it to
// whichever game is loaded.
GameWrapper::GameWrapper(Stage& stage, const Rect& screenRect, AppContext& context,
                         AppController& aController)
    : stage(stage), screenRect(screenRect), appController(aController), storeContext(&context),
      wrapperAPI(make<CallsByName>(*this)) {
    textDebug("Game Wrapper Created.");
}

void GameWrapper::loadGame(const std::string& url) {
    // This has to come before the address is stored, because the shutdown clears gameURL.
    shutdownGame();
    log("Loading game:" + url);
    gameURL = url;
    if (context().skipSplash)
        loadAndShowGame();
    else
        loadAndShowSplash();
}

void GameWrapper::loadAndShowSplash() {
    log("Init Container.");
    splash = stage.add<Splash>(stage.size());
    splash->completed.connect(*this, [this] { onSplashComplete(); });
}

void GameWrapper::onSplashComplete() {
    log("GameWrapper::onSplashComplete::");
    removeSplash();
    loadAndShowGame();
}

void GameWrapper::removeSplash() {
    // Moving the splash out makes a second call do nothing, and the local reference keeps it alive
    // while its own completed signal may still be running.
    if (const Ref<Splash> shown = std::move(splash)) {
        shown->cancelCallbacks();
        shown->removeFromParent();
    }
}

void GameWrapper::loadAndShowGame() {
    log("Load game...");
    gameLoader = make<LocalLoader>();
    gameLoader->placeOn(stage, context());
    // The loader itself owns these connections, so the cancelCallbacks call in shutdownGame cuts
    // them and a load that was given up cannot report into the next one.
    gameLoader->completed.connect(*gameLoader, [this] { onGameLoaded(); });
    gameLoader->failed.connect(*gameLoader, [this](const std::string& problem) { abandonLoad(problem); });
    gameLoader->uncaughtError.connect(*gameLoader,
                                      [this](const std::exception& error) { onUncaughtError(error); });
    log("begin loading '" + gameURL + "'");
    gameLoader->load(gameURL, context());
}

void GameWrapper::onGameLoaded() {
    log("Game Loaded successfully.");
    // A missing API class and an exception during the hand-over take the same way out: both are
    // reported with the module's address and end the load.
    try {
        const auto apiClass = gameLoader->findClass(ApiProxy::apiClassName);
        if (!apiClass || !gameLoader->module())
            throw Error("the module has no game API");
        stage.setFrameRate(gameLoader->module()->frameRate());
        probeForGpuFramework();
        shakeHands(apiClass);
    } catch (const std::exception& error) {
        const std::string problem = gameURL + ": " + error.what();
        reportProblem(problem);
        return abandonLoad(problem);
    }
    // No proxy at this point means that the game quit during the hand-over, and its loader is gone
    // too.
    if (proxy)
        showGame();
}

// Runs before the hand-over, so the wrapper's flag is already right when the game first hears from
// the host. A module without the framework resets both fields from the game before.
void GameWrapper::probeForGpuFramework() {
    QFGameWrapper& wrapper = QFGameWrapper::instance();
    wrapper.gpuFrameworkReference = gameLoader->findClass(gpuFrameworkClassName);
    wrapper.usesGpuFramework = bool(wrapper.gpuFrameworkReference);
}

void GameWrapper::shakeHands(Ref<DynamicObject> apiClass) {
    const Value onCommand = bindFunction(*gameLoader, [this](const ValueList& call) {
        onGameApiEvent(call);
        return Value();
    });
    proxy = make<ApiProxy>(std::move(apiClass), onCommand);
    proxy->introduce(context().getPlatformName(), wrapperAPI, log);
    proxy->tellGameAPIReady();
    // The game may have quit on hearing that.
    if (proxy)
        sendPlatformToGame(context());
}

void GameWrapper::showGame() {
    log("API created successfully.");
    gameLoader->setVisible(true);
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_GAME_PLAY);
    const QFGameWrapper& wrapper = QFGameWrapper::instance();
    if (wrapper.showGameStartAd)
        adverts.showAdvertisement("gameStart");
    if (wrapper.useExactScale)
        stage.setScaleMode(ScaleMode::ExactFit);
}

void GameWrapper::abandonLoad(const std::string& problem) {
    log("[ERROR] could not load game:" + problem, LogFunction::errorLevel);
    // Everything is taken down before the signal, since a listener may go straight back to the
    // launcher or load another game.
    shutdownGame();
    loadFailed.emit();
}

void GameWrapper::shutdownGame() {
    removeSplash();
    gameURL.clear();
    // Taken first, so that a game that asks to quit while it is quitting finds nothing left to shut down.
    const Ref<LocalLoader> loader = std::move(gameLoader);
    const Ref<ApiProxy> api = std::move(proxy);
    if (!loader)
        return;
    log("shutting down game");
    // The game's own code runs inside the guarded part; unloading stays outside it and follows in
    // either case. The game hears that it is quitting while its proxy still works, then the proxy
    // is disposed of.
    guarded("unable to shut down game", [&] {
        if (api) {
            api->notifyGame(CONTAINER_GAME_QUITTING);
            api->dispose();
        }
    });
    loader->unload();
    loader->removeFromParent();
    loader->cancelCallbacks();
    adverts.forgetGame();
    log("ad is shut down");
    log("events and variables cleared");
}

void GameWrapper::notifyGame(std::string_view event) {
    // The local reference keeps the proxy alive if the game answers the event by quitting, which
    // empties the member.
    if (const Ref<ApiProxy> api = proxy)
        api->notifyGame(event);
}

void GameWrapper::sendPlatformToGame(AppContext& newContext) {
    // The context changes even when the call then throws for want of a game.
    storeContext = &newContext;
    log(context().getPlatformName());
    if (!proxy)
        throw Error("apiProxy is null");
    // The platform is set before the event goes out, so a game that reads it on hearing the event
    // finds the new one.
    proxy->setPlatform(context().getPlatformName());
    notifyGame(CONTAINER_SET_PLATFORM);
}

void GameWrapper::onGameApiEvent(const ValueList& call) {
    // A call holds the command's name, a text and a list of arguments, in that order. The host
    // carries the command out first, and the signaller's listeners hear the name afterwards.
    const Arguments given(call);
    const GameCommand command{given.text(0), given.text(1), Arguments(given[2].asList())};
    runGameCommand(*this, command);
    signaller.dispatch(command.name);
}

void GameWrapper::onUncaughtError(const std::exception& error) {
    log.withDebug(fmt::format("Uncaught error {} in the game: {}", errorIdOf(error), error.what()),
                  LogFunction::errorLevel);
}

// Passes one state to several services in a fixed order. For "game_end" the interstitial manager
// gets gameEnd first and the state itself later, like any other state.
void GameWrapper::reportGameState(const std::string& gameState) {
    log.withDebug("Game state is:" + gameState);
    if (gameState == "main_menu" && GameConfig::is("showAdOnMainMenu", "true"))
        adverts.showAdvertisement("main_menu_auto_ad");
    IInterstitialAdManager* interstitials = QFGameWrapper::interstitialAdManager();
    if (interstitials && gameState == "game_end")
        interstitials->gameEnd();
    if (gameState == "level_end")
        scores.grantAchievement("level_end");

    // The cast gives null both for another network's manager and for none at all, so neither is
    // told.
    if (auto* tessel = dynamic_cast<RewardAdManagerTessel*>(QFGameWrapper::rewardAdManager()))
        tessel->reportGameState(gameState);
    RetentionManager::receiveGameState(gameState);
    if (interstitials)
        interstitials->receiveGameState(gameState);
    OverlayManager::checkOverlaysWithGameLocation(gameState);
    textDebug("Checking Quicklaunch Manager");
    QuickLaunchManager::checkOverlaysWithGameLocation(gameState);
    if (gameServicesAPI) {
        textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
        gameServicesAPI->receiveGameState(gameState);
    }
    textDebug("End of receive game state.");
}

void GameWrapper::onOpenAppPurchasePage(const std::string& packageName) {
    openStorePage(*this, packageName);
}

void GameWrapper::onDSOReady() {
    dsoReady = true;
    textDebug("GameWrapper::onDSOReady");
}

void GameWrapper::onDSOFailed() {
    // The flag is set on failure too: it says that the attempt is over, not that it worked.
    dsoReady = true;
    textDebug("GameWrapper::onDSOFailed");
}

Point GameWrapper::gamePosition() const {
    return gameLoader ? gameLoader->position() : Point();
}

} // namespace qfgamewrapper
