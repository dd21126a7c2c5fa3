#pragma once

#include "platform/base/Value.h"

namespace qfgameapi {

/// Statistics and the newsletter. `onSuccess` and `onFailed` are null or made with `bindFunction`.
class GamedataAPI {
public:
    void subscribe(const std::string& email, const std::string& name = {},
                   const platform::Value& onSuccess = nullptr,
                   const platform::Value& onFailed = nullptr) const;
    void logStat(int stat, const std::string& data = {}, const platform::Value& onSuccess = nullptr,
                 const platform::Value& onFailed = nullptr) const;
};

} // namespace qfgameapi
