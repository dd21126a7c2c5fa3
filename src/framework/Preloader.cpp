/*
 * Takes a module from its first moment to a running game. Once on the stage it reads the
 * configuration into `GameState`, connects the services and shows the loading menu, while
 * `checkLoading` runs every frame until the progress is 1. `gameIsLoaded` then opens the gate for
 * `startup`, which is called from there or by the action "continue"; it makes `Main`, loads the
 * shared packages and hands over. `loaded` and `mainInstance` together see to it that this happens
 * once, and not too early.
 */
#include "framework/Preloader.h"

#include "framework/ExternalAPIManager.h"
#include "framework/GameState.h"
#include "framework/Main.h"
#include "framework/StatsManager.h"
#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "framework/core/Hosts.h"
#include "framework/core/MouseEmulator.h"
#include "framework/externalAPIs/ExternalQRVAdsAPI.h"
#include "framework/externalAPIs/ExternalTabletAPI.h"
#include "framework/externalAPIs/WebAnalytics.h"
#include "framework/menu/MenuScreenManager.h"
#include "framework/playerUnique/DataXML.h"
#include "framework/playerUnique/GameModule.h"
#include "framework/playerUnique/InitPreloaderAssets.h"
#include "platform/display/Stage.h"
#include "platform/events/Schedule.h"

namespace framework {

using namespace platform;

namespace {

void readConfiguration() {
    Variables& vars = GameState::vars();
    const XmlElement size = DataXML::getConfig("gameSize");
    vars.nativeGameWidth = size.number("nativeWidth");
    vars.nativeGameHeight = size.number("nativeHeight");
    if (const auto host = calculateHost(GameModule::current().file->address()))
        vars.host = *host;
    // Applied last, so a preset wins over the sizes and the host set above if it names the same
    // variable.
    GameState::setAll(DataXML::presetGameVars());
}

void runDomainActions() {
    for (const XmlElement& rule : DataXML::xml().child("domainActions").children("domainAction")) {
        // Each rule that matches is carried out, not just the first.
        if (namesCurrentHost(rule.attribute("domain")))
            ActionManager::doAction(rule.attribute("action"));
    }
}

void startPublisherAds(Stage& stage, const std::string& gameId) {
    const Ref<ExternalQRVAdsAPI> ads = ExternalQRVAdsAPI::create(&stage, gameId);
    ads->event(ExternalQRVAdsAPI::EVT_API_READY).connect(*ads, [&api = *ads] { api.showAdPopup(); });
}

bool startsByItself(const XmlElement& skipPreloader) {
    const std::string mode = skipPreloader.attribute("autoSkip");
    if (mode == "domainBased")
        return namesCurrentHost(skipPreloader.attribute("skipOnDomains"));
    if (mode == "variableBased")
        return GameState::isTrue(skipPreloader.attribute("varName"));
    // Any other mode has to be exactly "true", so "apiBased" waits here until something else calls
    // `startup`.
    return mode == "true";
}

} // namespace

Preloader::Preloader() : baseLayer(add<Container>()), overlayLayer(add<Container>()) {
    GameState::init();
    InitPreloaderAssets::run();
    // Bound before loading has begun; a "continue" that comes too early is dropped by the test of
    // `loaded` in `startup`.
    continueAction = ActionManager::registerAction(*this, "continue", [this] { startup(); });
    awaitingStage = addedToStage.connect(*this, [this] { start(); });
}

void Preloader::start() {
    awaitingStage.cancel();
    setReference(*this);
    readConfiguration();
    runDomainActions();
    // Read after the presets and the domain actions, so that either can supply it.
    if (GameState::hasValue("startingX"))
        setX(GameState::get("startingX").toNumber());
    connectServices();

    loadingCheck = everyFrame(*this, [this] { checkLoading(); });
    // Full screen can also be left without the game's own action, for instance by a key, and the
    // variable has to follow.
    stage()->fullScreenChanged.connect(
        *this, [](bool fullScreen) { GameState::vars().fullScreenMode.setFlag(fullScreen); });
    createMenus();
}

void Preloader::connectServices() {
    if (const XmlElement ads = DataXML::getConfig("qrvAds"); ads.flag("enabled"))
        startPublisherAds(*stage(), ads.attribute("id"));
    statsManager = make<StatsManager>();
    if (DataXML::getConfig("swfTracking").flag("enabled"))
        statsManager->enable();
    if (const XmlElement beacon = DataXML::getConfig("mochibot"); beacon.flag("enabled"))
        WebAnalytics::startBeacon(beacon.attribute("id"));

    externalAPI = make<ExternalAPIManager>();
    externalAPI->addAPI(make<ExternalTabletAPI>(*this));
    // Sent after `addAPI`, since a command reaches just the adapters that are on the list by then.
    externalAPI->doAction("initGame", "");
}

void Preloader::createMenus() {
    menuScreenManager = baseLayer->add<MenuScreenManager>();
    menuScreenManager->renderMenu("preloader");
    // This menu sits in the overlay layer, so it outlives `cleanup`, which removes only the
    // loading menu.
    if (const XmlElement overlay = DataXML::getConfig("overlayMenu"); overlay.flag("enabled"))
        overlayLayer->add<MenuScreenManager>()->renderMenu(overlay.attribute("startingMenu"));
    if (MouseEmulator::isConfigured()) {
        MouseEmulator& emulator = *overlayLayer->add<MouseEmulator>();
        stage()->keyDown.connect(emulator, [&emulator](KeyEvent& key) { emulator.keyDownHandler(key); });
    }
}

void Preloader::checkLoading() {
    Variables& vars = GameState::vars();
    // None of a module's code runs before all of its file has arrived.
    vars.swfLoadingPercent = 1;
    vars.loadingPercent = vars.swfLoadingPercent;
    // The slower part counts: with the module at 1 and the assets at 0.4, the result is 0.4 and
    // the check goes on. Assets above 1 are cut to 1, so the exact comparison below still holds.
    if (GameState::isOn("gameUsesExternalAssets"))
        vars.loadingPercent =
            std::min(vars.loadingPercent, vars.externalAssetDownloadPercent.value().toNumber());
    if (vars.loadingPercent == 1)
        gameIsLoaded();
}

void Preloader::gameIsLoaded() {
    // Otherwise the next frame would find the progress at 1 and come here again.
    loadingCheck.cancel();
    loaded = true;
    const XmlElement skipPreloader = DataXML::getConfig("skipPreloader");
    // In the mode "apiBased" the game is not announced as ready until `startup` does so.
    GameState::vars().gameReady.setFlag(skipPreloader.attribute("autoSkip") != "apiBased");
    if (startsByItself(skipPreloader))
        startup();
}

void Preloader::startup() {
    if (!loaded || mainInstance)
        return;
    GameState::vars().gameReady = "true";
    // Set before the packages load, so a second "continue" in the meantime is turned away above.
    // `Main` does not begin play until `handOver` puts it on the stage.
    mainInstance = make<Main>();
    if (GameState::isTrue("singleFile")) {
        handOver();
        return;
    }
    // One package after the other. Both results are ignored, so a package that cannot be had does
    // not keep the player on the loading screen.
    AssetLibrary::loadAssetPackage(*this, "audioEmbed", [this](PackageResult) {
        AssetLibrary::loadAssetPackage(*this, "menuEmbed", [this](PackageResult) { handOver(); });
    });
}

void Preloader::handOver() {
    // The loading menu goes first, because adding `Main` to the stage sets off the game and its
    // own menus.
    cleanup();
    baseLayer->addChild(mainInstance);
}

void Preloader::cleanup() {
    menuScreenManager->cleanUp();
    std::exchange(menuScreenManager, nullptr)->removeFromParent();
    ActionManager::unregister(continueAction);
}

} // namespace framework
