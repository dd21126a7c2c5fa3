/*
 * Logs the device in to the coins client and asks for an install bonus once that login is
 * confirmed.
 */
#include "qfgamewrapper/host/GameCoins.h"

#include "bridges/apis/QFCoinsAPI.h"
#include "bridges/tavi/TAVI.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::QFCoinsAPI;

void GameCoins::coinsInit(const std::string& appId, int gameId) {
    QFCoinsAPI::getCurrencySchemas();
    QFCoinsAPI::loginFromDevice(bridges::TAVI::getTAVI().value_or("Unknown"), gameId);
    // The lambda reads coinsAppId when authorisation arrives, so it grants for the id stored then.
    QFCoinsAPI::state().onAuth = {*this, [this](const Value&) { QFCoinsAPI::grantAppInstall(coinsAppId); }};
    coinsAppId = appId;
    coinsGameId = gameId;
}

std::string GameCoins::coinsGetUsername() {
    return QFCoinsAPI::state().loggedIn ? QFCoinsAPI::state().username : "Guest";
}

} // namespace qfgamewrapper
