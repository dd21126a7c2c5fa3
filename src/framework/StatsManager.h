#pragma once

#include "framework/core/Referenced.h"
#include "framework/externalAPIs/WebAnalytics.h"
#include "platform/events/Object.h"

namespace framework {

/// The module's web statistics. It sends nothing until it is enabled.
class StatsManager : public platform::Object, public Referenced<StatsManager> {
public:
    /// Takes its account from the setting `swfTracking`, and registers "recordStat".
    StatsManager();

    /// Also counts one view of the module.
    void enable();
    void customMetric(const std::string& name, const std::string& group = defaultGroup) const;

private:
    static constexpr const char* defaultGroup = "default";

    WebAnalytics client;
    bool enabled = false;
};

} // namespace framework
