/*
 * Reads the account settings once, at construction, and passes metrics on to the web client. Until
 * `enable` has set the flag, `customMetric` drops what it is given and queues nothing for later.
 */
#include "framework/StatsManager.h"

#include "framework/core/ActionManager.h"
#include "framework/playerUnique/DataXML.h"
#include "framework/playerUnique/GameModule.h"

namespace framework {
namespace {

WebAnalytics::Account configuredAccount() {
    const platform::XmlElement setting = DataXML::getConfig("swfTracking");
    // An empty `gameid` selects the names `gameNumber` and `id`. The test is made once for both,
    // so a number is never paired with the identifier of the other naming.
    const bool olderNames = setting.attribute("gameid").empty();
    return {setting.attribute(olderNames ? "gameNumber" : "gameid"),
            setting.attribute(olderNames ? "id" : "guid"), setting.attribute("apiKey")};
}

} // namespace

StatsManager::StatsManager() : client(configuredAccount()) {
    setReference(*this);
    ActionManager::registerAction(*this, "recordStat",
                                  [this](const std::string& name, const std::optional<std::string>& group) {
                                      customMetric(name, group.value_or(defaultGroup));
                                  });
}

void StatsManager::enable() {
    enabled = true;
    client.view(GameModule::current().file->address());
}

void StatsManager::customMetric(const std::string& name, const std::string& group) const {
    if (enabled)
        client.customMetric(name, group);
}

} // namespace framework
