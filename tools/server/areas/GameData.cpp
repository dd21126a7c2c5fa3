#include "server/areas/Areas.h"

namespace server {

using namespace platform;

namespace {

/// Accepts a call that has all of these fields, even empty ones. Its line in the log is its only record.
Reply acknowledge(const Call& call, std::initializer_list<std::string> required) {
    for (const std::string& name : required) {
        if (!call.fields.contains(name))
            return Reply::refusal("missing field: " + name);
    }
    return Reply::json(ValueMap{{"success", true}});
}

Reply logStat(const Call& call) {
    return acknowledge(call, {"game_id", "device", "context", "stat"});
}

// Game modules subscribe without naming the device.
Reply subscribe(const Call& call) {
    if (!contains(call.field("email"), "@"))
        return Reply::refusal("not an e-mail address");
    return acknowledge(call, {"game_id", "context"});
}

Reply logInstall(const Call& call) {
    const bool named = !call.field("package_name").empty() && !call.field("device_id").empty();
    return {named ? "true" : "false"};
}

} // namespace

Routes gameDataRoutes() {
    return {
        {"GET", "/gamedata/api/logStat", logStat},
        {"GET", "/gamedata/api/subscribe", subscribe},
        {"POST", "/gamedata/api/logInstall", logInstall},
        {"POST", "/partner/web_services/google_play_notification.php",
         [](const Call&) { return Reply{"OK"}; }},
    };
}

} // namespace server
