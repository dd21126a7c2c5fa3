#pragma once

#include "platform/net/Url.h"

namespace framework {

/// Posts events as forms to the service `webAnalyticsBaseURL`, and waits for no answer. An app without that
/// service sends nothing.
class WebAnalytics {
public:
    struct Account {
        std::string gameNumber;
        std::string id;
        std::string apiKey;
    };

    explicit WebAnalytics(Account account) : account(std::move(account)) {}

    void view(const std::string& moduleAddress) const;
    void customMetric(const std::string& name, const std::string& group) const;

    /// Tells the service once that the game of that id is being played. It needs no account.
    static void startBeacon(const std::string& id);

private:
    void sendSigned(const std::string& event, platform::Fields fields) const;

    Account account;
};

} // namespace framework
