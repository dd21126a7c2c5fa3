#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "server/areas/Areas.h"

#include <fmt/core.h>

#include <set>

namespace server {

using namespace platform;

namespace {

struct Currency {
    const char* id;
    const char* prefix;
    const char* suffix;
};

constexpr Currency currencies[] = {{"coins", "", " coins"}, {"gems", "♦", ""}};
/// In the first currency, once for each app.
constexpr int installBonus = 100;

struct Account {
    std::string username;
    std::string token = fmt::format("{:016x}{:016x}", systemEntropy(), systemEntropy());
    std::map<std::string, double> amounts;
    std::set<std::string> apps;

    Account() {
        for (const Currency& currency : currencies)
            amounts[currency.id] = 0;
    }

    Value balance() const {
        ValueList list;
        for (const auto& [currency, amount] : amounts)
            list.emplace_back(ValueMap{{"currency_id", currency}, {"amount", amount}});
        return list;
    }

    Value installedApps() const {
        ValueList list;
        for (const std::string& app : apps)
            list.emplace_back(ValueMap{{"app_id", app}});
        return list;
    }
};

/// By device.
using Accounts = std::map<std::string, Account>;

Reply login(Accounts& accounts, const Call& call) {
    const std::string device = call.field("device");
    if (device.empty())
        return Reply::refusal("missing field: device");
    Account& account = accounts[device];
    if (account.username.empty())
        account.username = fmt::format("Traveller {}", accounts.size());
    return Reply::json(
        ValueMap{{"auth_hash", account.token}, {"username", account.username}, {"device_id", device}});
}

Reply schemas(const Call&) {
    ValueList list;
    for (const auto& [id, prefix, suffix] : currencies)
        list.emplace_back(ValueMap{{"currency", id}, {"prefix", prefix}, {"suffix", suffix}});
    return Reply::json(list);
}

enum class Direction { Grant, Spend };

template <Direction direction>
Reply transfer(Account& account, const Call& call) {
    const auto held = account.amounts.find(call.field("currency"));
    const double amount = parseNumber(call.field("amount"));
    if (held == account.amounts.end())
        return Reply::refusal("unknown currency");
    if (amount <= 0 || amount != toInt(amount))
        return Reply::refusal("the amount must be a positive whole number");
    if (direction == Direction::Spend && amount > held->second)
        return Reply::refusal("insufficient funds");
    held->second += direction == Direction::Spend ? -amount : amount;
    return Reply::json(ValueMap{{"success", true}, {"balance", account.balance()}});
}

Reply grantAppInstall(Account& account, const Call& call) {
    if (call.field("app_id").empty())
        return Reply::refusal("missing field: app_id");
    if (account.apps.insert(call.field("app_id")).second)
        account.amounts[currencies[0].id] += installBonus;
    return Reply::json(ValueMap{{"apps", account.installedApps()}, {"balance", account.balance()}});
}

} // namespace

Routes coinsRoutes() {
    const auto accounts = std::make_shared<Accounts>();
    const auto loggedIn = [accounts](Reply (*answer)(Account&, const Call&)) {
        return [accounts, answer](const Call& call) {
            const auto account = accounts->find(call.field("device"));
            const bool proven = account != accounts->end() && account->second.token == call.field("auth");
            return proven ? answer(account->second, call) : Reply::refusal("not logged in");
        };
    };
    return {
        {"GET", "/coins/api/loginFromDevice",
         [accounts](const Call& call) { return login(*accounts, call); }},
        {"GET", "/coins/api/getCurrencySchemas", schemas},
        {"GET", "/coins/api/balance",
         loggedIn([](Account& account, const Call&) { return Reply::json(account.balance()); })},
        {"GET", "/coins/api/getInstalledApps",
         loggedIn([](Account& account, const Call&) { return Reply::json(account.installedApps()); })},
        {"GET", "/coins/api/grantCurrency", loggedIn(transfer<Direction::Grant>)},
        {"GET", "/coins/api/spendCurrency", loggedIn(transfer<Direction::Spend>)},
        {"GET", "/coins/api/grantAppInstall", loggedIn(grantAppInstall)},
    };
}

} // namespace server
