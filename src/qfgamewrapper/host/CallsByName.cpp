#include "qfgamewrapper/host/CallsByName.h"

#include "bridges/tavi/TAVI.h"
#include "platform/Application.h"
#include "platform/base/Error.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/LocalNotifications.h"
#include "qfgamewrapper/SharingManager.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

Value listOf(const std::vector<std::string>& texts) {
    return ValueList(texts.begin(), texts.end());
}

} // namespace

CallsByName::CallsByName(GameWrapper& host) : host(host) {
    offerAppServices();
    offerDeviceServices();
    offerScoreServices();
    offerSharingServices();
    offerAdvertServices();
    offerRetiredServices();
}

template <class Service>
void CallsByName::offer(const std::string& name, Service service) {
    if constexpr (std::is_invocable_v<Service>) {
        offer(name, [service](Arguments) { return service(); });
    } else {
        defineMethod(host, name, [service](const ValueList& given) -> Value {
            if constexpr (std::is_void_v<std::invoke_result_t<Service, Arguments>>) {
                service(Arguments(given));
                return {};
            } else {
                return service(Arguments(given));
            }
        });
    }
}

void CallsByName::offerAppServices() {
    offer("reportGameState", [this](Arguments given) { host.reportGameState(given.text(0)); });
    offer("getFilePath", [](Arguments given) { return FileStorage::getFilePath(given.text(0)); });
    offer("getConfigVariable", [](Arguments given) { return GameConfig::get(given.text(0)); });
    offer("onOpenAppPurchasePage", [this](Arguments given) { host.onOpenAppPurchasePage(given.text(0)); });
    offer("showMorePocketChangeGames", [this] {
        host.appController.showMoreGames({}, Application::current().service("rewardsMoreGamesURL"));
    });
}

void CallsByName::offerDeviceServices() {
    InstalledApps& apps = host.installedApps;
    offer("getDeviceId", bridges::TAVI::getTAVI);
    offer("isPackageInstalled", [&apps](Arguments given) { return apps.isPackageInstalled(given.text(0)); });
    offer("addFakePackageId", [&apps](Arguments given) { apps.addFakePackageId(given.text(0)); });
    offer("getInstalledPackageIDs", [&apps] { return listOf(apps.getInstalledPackageIDs()); });
    offer("getInstalledPackageLabels", [] { return listOf(InstalledApps::getInstalledPackageLabels()); });
}

void CallsByName::offerScoreServices() {
    GameScores& scores = host.scores;
    offer("displayScoreboard", [&scores](Arguments given) { scores.displayScoreboard(given.text(0)); });
    offer("grantAchievement", [&scores](Arguments given) { scores.grantAchievement(given.text(0)); });
    offer("submitScore", [&scores](Arguments given) {
        scores.submitScore(given.text(0), given[1].toNumber(), given.text(2));
    });
    offer("hideScoreboard", [&scores] { scores.hideScoreboard(); });
    offer("showAchievements", [&scores] { scores.showAchievements(); });
    offer("hasAchievement", [&scores](Arguments given) { return scores.hasAchievement(given.text(0)); });
    offer("usingGameServices", [&scores] { return scores.usingGameServices(); });
    offer("getGameServicesName", [&scores] { return scores.getGameServicesName(); });
}

void CallsByName::offerSharingServices() {
    offer("shareImage", [](Arguments given) {
        textDebug("GameWrapper: Sharing Image");
        const auto picture = std::dynamic_pointer_cast<Picture>(given[0].asObject());
        if (!picture)
            throw Error("shareImage needs a picture");
        SharingManager::shareImage(*picture, given.text(1), given.text(2));
    });
    offer("shareText", [](Arguments given) {
        textDebug("GameWrapper: Sharing Text");
        SharingManager::shareText(given.text(0), given.text(1));
    });
    offer("scheduleLocalNotification", [](Arguments given) {
        LocalNotifications::schedule(given[0].toNumber(), given.text(1), given.text(2));
    });
}

void CallsByName::offerAdvertServices() {
    for (const char* name : {"showAdvertisement", "chartBoostShowInterstitial"})
        offer(name, [this](Arguments given) { host.adverts.showAdvertisement(given.text(0)); });
}

void CallsByName::offerRetiredServices() {
    for (const char* name : {"initChartBoost", "chartBoostShowMoreApps", "initPocketChange",
                             "showRewardScreen", "showShopScreen"})
        offer(name, [] {});
}

} // namespace qfgamewrapper
