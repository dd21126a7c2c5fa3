/*
 * Declares calls on the player's account that need no state: the class has no fields and its
 * methods are const, so one instance serves as well as another. A caller who does not need the
 * outcome can omit both callbacks.
 */
#pragma once

#include "platform/base/Value.h"

namespace qfgameapi {

/// The player's coins account. `onSuccess` and `onFailed` are null or made with `bindFunction`.
class CoinsAPI {
public:
    void init(const std::string& appId, int gameId) const;
    bool loggedIn() const;
    std::optional<std::string> username() const;

    void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                       const std::string& trigger, const platform::Value& onSuccess = nullptr,
                       const platform::Value& onFailed = nullptr) const;
    void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                       const std::string& trigger, const platform::Value& onSuccess = nullptr,
                       const platform::Value& onFailed = nullptr) const;
};

} // namespace qfgameapi
