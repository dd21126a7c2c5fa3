/*
 * Talks to the coins server and mirrors its answers in one shared state. Each request pairs a
 * shape check with a reader, so a reader only sees replies whose fields it can use. A login stores
 * the token and device id that later requests carry, then fetches the balance and the app list.
 * Grants and spends share one path, which refreshes the balance whatever the outcome. Listeners
 * are notified after the state has changed.
 */
#include "bridges/apis/QFCoinsAPI.h"

#include "platform/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <cmath>

namespace bridges {

using namespace platform;

namespace {

using Shape = bool (*)(const Value&);
using Reader = std::function<void(const Value&)>;

// What each reply must look like.

bool isName(const Value& value) {
    // Identifiers may come as text or as numbers, because the readers turn both into text.
    return value.isText() || value.isNumber();
}

bool isListOf(const Value& list, Shape entry) {
    // An empty list passes, so a reply with no entries is valid.
    return list.isList() && std::ranges::all_of(list.asList(), entry);
}

bool isLogin(const Value& reply) {
    return isName(reply["auth_hash"]) && isName(reply["device_id"]);
}

bool isBalance(const Value& list) {
    return isListOf(list, [](const Value& entry) {
        // The amount may be text, so its numeric value is checked too; otherwise something that is
        // not a finite number could end up in the balance.
        return isName(entry["currency_id"]) && isName(entry["amount"]) &&
               std::isfinite(entry["amount"].toNumber());
    });
}

bool isAppList(const Value& list) {
    return isListOf(list, [](const Value& entry) { return isName(entry["app_id"]); });
}

bool isInstallBonus(const Value& reply) {
    // Both parts are checked before either is applied, so a good app list with a bad balance
    // changes neither.
    return isAppList(reply["apps"]) && isBalance(reply["balance"]);
}

bool isSchemaList(const Value& list) {
    return isListOf(list, [](const Value& entry) { return isName(entry["currency"]); });
}

bool isReceipt(const Value& reply) {
    // Nothing in a receipt is read here; it is handed to the caller as it is, so being a map is
    // enough.
    return reply.isMap();
}

/// Without `onError`, a failure is only traced.
void send(const std::string& name, const Fields& fields, Shape fits, const Reader& read,
          const Reader& onError = {}) {
    const std::string baseURL = Application::current().service("coinsBaseURL");
    const auto call =
        APICall::send(APICall::address(baseURL, name, fields), APICall::FailureMark::ErrorValue);
    // Without a handler the call keeps its own, which writes the error to the trace.
    if (onError)
        call->onError = {*call, onError};
    // The error handler is copied here, so it has to be in place before this line. A reply of the
    // wrong shape then ends in the same handler as a failure that the server reports.
    call->onSuccess = {*call, [fits, read, fail = call->onError](const Value& reply) {
                           if (fits(reply))
                               read(reply);
                           else
                               fail(ValueMap{{"error", "the reply cannot be read"}});
                       }};
}

void sendLoggedIn(const std::string& name, Fields fields, Shape fits, const Reader& read,
                  const Reader& onError = {}) {
    const auto& coins = QFCoinsAPI::state();
    if (!coins.loggedIn)
        return;
    // The credentials go in front: a grant is sent as device, auth, currency, amount, reason,
    // trigger, game_id.
    fields.insert(fields.begin(), {{"device", coins.deviceId}, {"auth", coins.auth}});
    send(name, fields, fits, read, onError);
}

std::string textOf(const Value& value) {
    return value.isAbsent() ? "" : value.toText();
}

void logIn(const Value& reply) {
    auto& coins = QFCoinsAPI::state();
    // The flag, token and device id must be set before the requests below, which are dropped or
    // built from them. They also come before the notification, so a listener can already make
    // logged-in calls.
    coins.loggedIn = true;
    coins.auth = reply["auth_hash"].toText();
    coins.username = textOf(reply["username"]);
    coins.deviceId = reply["device_id"].toText();
    coins.userObject = reply;
    coins.onAuth.notify(reply);
    QFCoinsAPI::requestBalance();
    QFCoinsAPI::getInstalledApps();
}

void mergeBalance(const Value& list) {
    auto& coins = QFCoinsAPI::state();
    // Only the listed currencies change: with gold 5 and gems 2 held, a reply of gold 7 leaves
    // gold 7 and gems 2. If a currency is listed twice, the last entry wins.
    for (const Value& entry : list.asList()) {
        const std::string currency = entry["currency_id"].toText();
        coins.balance[currency] = entry["amount"].toNumber();
        trace(currency + ':' + entry["amount"].toText());
    }
    coins.onBalanceChange.notify();
}

void replaceApps(const Value& list) {
    auto& coins = QFCoinsAPI::state();
    // Creates an empty list even for an empty reply, which tells "no apps" from "not yet known",
    // and drops the former entries.
    coins.apps.emplace();
    for (const Value& entry : list.asList())
        coins.apps->push_back(entry["app_id"].toText());
    coins.onAppsChange.notify();
}

void replaceSchemas(const Value& list) {
    auto& currencies = QFCoinsAPI::state().currencies;
    // A currency that the new reply leaves out loses its schema, and its amounts are then shown
    // bare.
    currencies.clear();
    for (const Value& entry : list.asList())
        currencies[entry["currency"].toText()] = {textOf(entry["prefix"]), textOf(entry["suffix"])};
}

Fields::value_type gameIdField() {
    return {"game_id", std::to_string(QFCoinsAPI::state().gameId)};
}

Fields transferFields(const std::string& currency, int amount, const std::string& reason,
                      const std::string& trigger) {
    return {{"currency", currency},
            {"amount", std::to_string(amount)},
            {"reason", reason},
            {"trigger", trigger},
            gameIdField()};
}

void transfer(const std::string& name, const Fields& fields, APICall::Handler onSuccess,
              APICall::Handler onFailure) {
    // The balance request only starts here and is answered by a later event, so the caller's
    // handler still sees the old balance.
    const auto succeed = [onSuccess = std::move(onSuccess)](const Value& reply) {
        trace("Succesful Transfer");
        QFCoinsAPI::requestBalance();
        onSuccess(reply);
    };
    const auto fail = [onFailure = std::move(onFailure)](const Value& details) {
        trace("Transfer Error " + details["error"].toText());
        // A failure refreshes too, since a lost or unreadable reply does not tell whether the
        // server has booked the transfer.
        QFCoinsAPI::requestBalance();
        onFailure(details);
    };
    sendLoggedIn(name, fields, isReceipt, succeed, fail);
}

} // namespace

QFCoinsAPI::State& QFCoinsAPI::state() {
    return statics<State>();
}

void QFCoinsAPI::loginFromDevice(const std::string& deviceId, int gameId) {
    // Takes effect at once, whether or not the login succeeds, and every later transfer or install
    // bonus carries it.
    state().gameId = gameId;
    send("loginFromDevice", {{"device", deviceId}}, isLogin, logIn);
}

void QFCoinsAPI::requestBalance() {
    sendLoggedIn("balance", {}, isBalance, mergeBalance);
}

void QFCoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, APICall::Handler successCallback,
                               APICall::Handler failedCallback) {
    transfer("grantCurrency", transferFields(currency, amount, reason, trigger), std::move(successCallback),
             std::move(failedCallback));
}

void QFCoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, APICall::Handler successCallback,
                               APICall::Handler failedCallback) {
    transfer("spendCurrency", transferFields(currency, amount, reason, trigger), std::move(successCallback),
             std::move(failedCallback));
}

void QFCoinsAPI::getInstalledApps() {
    sendLoggedIn("getInstalledApps", {}, isAppList, replaceApps,
                 [](const Value& details) { trace("AppsListError: " + details["error"].toText()); });
}

void QFCoinsAPI::grantAppInstall(const std::string& appId) {
    // While the list is absent the request goes out, and the server has to decide.
    if (const auto& apps = state().apps; apps && std::ranges::count(*apps, appId) > 0)
        return;
    sendLoggedIn("grantAppInstall", {{"app_id", appId}, gameIdField()}, isInstallBonus,
                 [](const Value& reply) {
                     trace("App install! " + toJson(reply));
                     // The apps come first, so balance listeners already see the new list, and a
                     // second grant for a listed app stops at the check above.
                     replaceApps(reply["apps"]);
                     mergeBalance(reply["balance"]);
                 });
}

void QFCoinsAPI::getCurrencySchemas() {
    send("getCurrencySchemas", {}, isSchemaList, replaceSchemas);
}

std::string QFCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) {
    // With prefix "$" and an empty suffix, "5" becomes "$5"; an unknown currency gives "5".
    const auto schema = state().currencies.find(currency);
    return schema == state().currencies.end() ? amount
                                              : schema->second.prefix + amount + schema->second.suffix;
}

} // namespace bridges
