/*
 * Passes both requests on by name to `QFGameAPI::apiCall`, arguments in list order. The returned
 * value is ignored, so only the callbacks can tell the outcome.
 */
#include "qfgameapi/GamedataAPI.h"

#include "qfgameapi/QFGameAPI.h"

namespace qfgameapi {

using platform::Value;

void GamedataAPI::subscribe(const std::string& email, const std::string& name, const Value& onSuccess,
                            const Value& onFailed) const {
    QFGameAPI::apiCall("gamedataSubscribeEmail", {email, name, onSuccess, onFailed});
}

void GamedataAPI::logStat(int stat, const std::string& data, const Value& onSuccess,
                          const Value& onFailed) const {
    QFGameAPI::apiCall("gamedataLogStat", {stat, data, onSuccess, onFailed});
}

} // namespace qfgameapi
