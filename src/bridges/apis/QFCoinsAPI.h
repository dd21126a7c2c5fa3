#pragma once

#include "bridges/apis/APICall.h"

#include <map>

namespace bridges {

/// The client of the coins server. Nothing is stored, so every run logs in anew; until then the calls other
/// than the login and the schemas are dropped without a callback. A reply of the wrong shape is a failure
/// and changes nothing.
class QFCoinsAPI {
public:
    struct CurrencySchema {
        std::string prefix;
        std::string suffix;
    };

    struct State {
        /// The game that transfers are booked to.
        int gameId = 1;
        bool loggedIn = false;
        /// The login token, which must never reach a log.
        std::string auth;
        std::string username;
        /// As the server has returned it.
        std::string deviceId;
        /// The whole login reply.
        platform::Value userObject;
        std::map<std::string, double> balance;
        std::map<std::string, CurrencySchema> currencies;
        /// The maker's apps that the server knows on this device; absent until it has said.
        std::optional<std::vector<std::string>> apps;

        /// Gets the login reply.
        APICall::Handler onAuth;
        platform::Callback<void()> onBalanceChange;
        platform::Callback<void()> onAppsChange;
    };

    static State& state();

    /// Once logged in, it asks for the balance and the installed apps.
    static void loginFromDevice(const std::string& deviceId, int gameId);
    static void requestBalance();

    // Either way they end, these ask for the balance before they call back.
    static void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                              const std::string& trigger, APICall::Handler successCallback = {},
                              APICall::Handler failedCallback = {});
    static void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                              const std::string& trigger, APICall::Handler successCallback = {},
                              APICall::Handler failedCallback = {});

    static void getInstalledApps();
    /// Asks for the install bonus, unless the app is known to be installed.
    static void grantAppInstall(const std::string& appId);

    static void getCurrencySchemas();
    /// `amount` between the currency's prefix and suffix, where it has a schema.
    static std::string formatCurrency(const std::string& currency, const std::string& amount);
};

} // namespace bridges
