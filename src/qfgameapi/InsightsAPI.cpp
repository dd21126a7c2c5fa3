/*
 * Forwards test and event calls by name to `QFGameAPI::apiCall` and remembers nothing itself.
 * `loadAB` gives no result, so `isABLoaded` is how a caller learns whether a test's variables can
 * be read.
 */
#include "qfgameapi/InsightsAPI.h"

#include "qfgameapi/QFGameAPI.h"

namespace qfgameapi {

void InsightsAPI::init(const std::string& applicationKey, const std::string& privateKey) const {
    QFGameAPI::apiCall("insightsInit", {applicationKey, privateKey});
}

void InsightsAPI::loadAB(const std::string& testName) const {
    QFGameAPI::apiCall("insightsLoadAB", {testName});
}

void InsightsAPI::recordEvent(const std::string& eventName) const {
    QFGameAPI::apiCall("insightsEvent", {eventName});
}

bool InsightsAPI::isABLoaded(const std::string& testName) const {
    return QFGameAPI::apiCall("insightsIsABLoaded", {testName}).toBoolean();
}

// The default travels with the call; nothing here falls back to it.
std::optional<std::string> InsightsAPI::getABVariable(const std::string& testName,
                                                      const std::string& variableName,
                                                      const std::string& defaultText) const {
    return QFGameAPI::apiCall("insightsGetABVariable", {testName, variableName, defaultText}).asText();
}

} // namespace qfgameapi
