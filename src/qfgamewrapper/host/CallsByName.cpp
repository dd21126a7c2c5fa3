/*
 * Defines, on one scriptable object, the methods a game can call by name, and turns each call's
 * positional arguments into typed calls on the host's parts, on bridges or on static services. The
 * constructor registers them group by group through offer, which gives them one common signature.
 * Arguments refers to the caller's list without owning it, so services convert what they need
 * during the call, and functions kept for a later reply are copied. Many services refer to the
 * host, which therefore has to outlive this object.
 */
#include "qfgamewrapper/host/CallsByName.h"

#include "bridges/apis/QFCoinsAPI.h"
#include "bridges/apis/QFGameDataAPI.h"
#include "bridges/tavi/TAVI.h"
#include "platform/Application.h"
#include "platform/base/Error.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/LocalNotifications.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/SharingManager.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::QFCoinsAPI;
using bridges::QFGameDataAPI;

namespace {

Value listOf(const std::vector<std::string>& texts) {
    return ValueList(texts.begin(), texts.end());
}

/// Hands a server's reply to a game's function, unless there is none or the game has gone.
bridges::APICall::Handler replyTo(Owner& owner, const Value& function) {
    // The function is captured by value, because the argument list it came from may be gone when
    // the server answers.
    return {owner, [function](const Value& reply) { function.call({reply}); }};
}

RewardOffer rewardOfferFrom(Arguments given) {
    const auto text = [&](std::size_t index) { return given.text(index, RewardOffer::unspecified); };
    return {text(0), text(1), text(2), text(3)};
}

} // namespace

CallsByName::CallsByName(GameWrapper& host) : host(host) {
    offerAppServices();
    offerDeviceServices();
    offerGameDataServices();
    offerCoinsServices();
    offerScoreServices();
    offerSharingServices();
    offerAdvertServices();
    offerRewardServices();
    offerRetiredServices();
}

template <class Service>
void CallsByName::offer(const std::string& name, Service service) {
    // A service without parameters is wrapped in one that ignores its Arguments and offered again;
    // the second pass takes the other branch. "hideScoreboard" goes this way, whereas
    // "submitScore" is registered at once.
    if constexpr (std::is_invocable_v<Service>) {
        offer(name, [service](Arguments) { return service(); });
    } else {
        defineMethod(host, name, [service](const ValueList& given) -> Value {
            // A void result cannot be converted to a Value, so such a service runs first and an
            // empty Value is returned for it.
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
    // Capturing this reference by reference binds to the host's own object, so the lambdas stay
    // valid after this method returns.
    InstalledApps& apps = host.installedApps;
    offer("getDeviceId", bridges::TAVI::getTAVI);
    offer("isPackageInstalled", [&apps](Arguments given) { return apps.isPackageInstalled(given.text(0)); });
    offer("addFakePackageId", [&apps](Arguments given) { apps.addFakePackageId(given.text(0)); });
    offer("getInstalledPackageIDs", [&apps] { return listOf(apps.getInstalledPackageIDs()); });
    offer("getInstalledPackageLabels", [] { return listOf(InstalledApps::getInstalledPackageLabels()); });
}

void CallsByName::offerGameDataServices() {
    offer("gamedataLogStat", [this](Arguments given) {
        QFGameDataAPI::logStat(given[0].toInt(), given.text(1), replyTo(host, given[2]),
                               replyTo(host, given[3]));
    });
    offer("gamedataSubscribeEmail", [this](Arguments given) {
        QFGameDataAPI::subscribe(given.text(0), given.text(1), replyTo(host, given[2]),
                                 replyTo(host, given[3]));
    });
}

void CallsByName::offerCoinsServices() {
    offer("coinsInit", [this](Arguments given) { host.coins.coinsInit(given.text(0), given[1].toInt()); });
    offer("coinsGetLoggedIn", [] { return QFCoinsAPI::state().loggedIn; });
    offer("coinsGetUsername", GameCoins::coinsGetUsername);

    // Makes a service out of either transfer, as both take the same six arguments: a text, a whole
    // number, two more texts and two reply functions. The inner lambda copies transfer, which
    // would otherwise end with this call.
    const auto forwardTo = [this](auto transfer) {
        return [this, transfer](Arguments given) {
            transfer(given.text(0), given[1].toInt(), given.text(2), given.text(3), replyTo(host, given[4]),
                     replyTo(host, given[5]));
        };
    };
    offer("coinsGrant", forwardTo(QFCoinsAPI::grantCurrency));
    offer("coinsSpend", forwardTo(QFCoinsAPI::spendCurrency));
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
        // The cast gives null for an object of another kind as well as for no object, so the error
        // comes before anything is shared.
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
    // Both names lead to the same host method, and the name that the game used is not passed on.
    for (const char* name : {"showAdvertisement", "chartBoostShowInterstitial"})
        offer(name, [this](Arguments given) { host.adverts.showAdvertisement(given.text(0)); });
}

void CallsByName::offerRewardServices() {
    // The manager is looked up once, while this object is built. Without one, none of the names
    // below is defined, and one installed later changes nothing here. The lambdas keep the plain
    // pointer, so the manager has to live as long as they do.
    IRewardAdManager* rewards = QFGameWrapper::rewardAdManager();
    if (!rewards)
        return;
    // Logs the name before running the operation. Each operation must accept Arguments, even those
    // that ignore them, because this lambda always passes them on.
    const auto forward = [this](const std::string& name, auto operation) {
        offer(name, [name, operation](Arguments given) {
            textDebug("GameWrapper:" + name);
            return operation(given);
        });
    };
    forward("isRewardedVideoAvailable",
            [=](Arguments given) { return rewards->isRewardedVideoAvailable(rewardOfferFrom(given)); });
    forward("isRewardedVideoAvailableFiltered", [=](Arguments given) {
        return rewards->isRewardedVideoAvailableFiltered(given.text(0), given[1].asText());
    });
    forward("requestRewardedVideo", [=](Arguments) { rewards->requestRewardedVideo(); });
    forward("requestRewardedVideoFiltered", [=](Arguments given) {
        rewards->requestRewardedVideoFiltered(given.text(0), given[1].asText());
    });
    forward("supplyRewardUI", [=](Arguments given) { rewards->supplyRewardUI(given[0]); });
    forward("customOptIn", [=](Arguments given) { rewards->customOptIn(given[0].toBoolean()); });
    forward("customOptInFiltered",
            [=](Arguments given) { rewards->customOptInFiltered(given[0].toBoolean(), given[1].asText()); });
    forward("listenForCurrencyEvent", [=](Arguments given) { rewards->listenForCurrencyEvent(given[0]); });
    forward("showCurrencyOffer", [=](Arguments) { rewards->showCurrencyOffer(); });
}

void CallsByName::offerRetiredServices() {
    // These names still answer, with an empty Value, so a game that calls them does not meet a
    // missing method.
    for (const char* name : {"initChartBoost", "chartBoostShowMoreApps", "initPocketChange",
                             "showRewardScreen", "showShopScreen"})
        offer(name, [] {});
}

} // namespace qfgamewrapper
