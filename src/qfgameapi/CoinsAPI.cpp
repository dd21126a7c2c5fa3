/*
 * Passes each request on by name to `QFGameAPI::apiCall`, with the arguments in the order of the
 * list, and keeps no state. The two questions convert the returned value at once. Granting and
 * spending ignore it, so their outcome can reach the caller only through the callbacks.
 */
#include "qfgameapi/CoinsAPI.h"

#include "qfgameapi/QFGameAPI.h"

namespace qfgameapi {

using platform::Value;

void CoinsAPI::init(const std::string& appId, int gameId) const {
    QFGameAPI::apiCall("coinsInit", {appId, gameId});
}

bool CoinsAPI::loggedIn() const {
    return QFGameAPI::apiCall("coinsGetLoggedIn").toBoolean();
}

// The answer is passed on as `asText` gives it, with no substitute name.
std::optional<std::string> CoinsAPI::username() const {
    return QFGameAPI::apiCall("coinsGetUsername").asText();
}

void CoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                             const std::string& trigger, const Value& onSuccess,
                             const Value& onFailed) const {
    QFGameAPI::apiCall("coinsGrant", {currency, amount, reason, trigger, onSuccess, onFailed});
}

void CoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                             const std::string& trigger, const Value& onSuccess,
                             const Value& onFailed) const {
    QFGameAPI::apiCall("coinsSpend", {currency, amount, reason, trigger, onSuccess, onFailed});
}

} // namespace qfgameapi
