#include "server/areas/Areas.h"

namespace server {

using namespace platform;

namespace {

/// Each device's values. The site's "data/deviceObject.json" is a reply as a new device gets it.
class DeviceObjects {
public:
    explicit DeviceObjects(Folder site) : site(std::move(site)) {}

    Reply exchange(const Call& call) {
        const Value posted = call.method == "POST" ? parseJson(call.body).value_or(Value()) : ValueMap();
        if (!posted.isMap())
            return {.body = "The body is no JSON object.", .status = Reply::badRequestStatus};

        ValueMap reply =
            parseJson(site.read("data/deviceObject.json").value_or("")).value_or(Value()).asMap();
        ValueMap& values =
            devices.try_emplace(call.header("dso-tavi"), reply.get("subObjects").asMap()).first->second;
        for (const auto& [key, value] : posted.asMap())
            values.set(key, value);
        reply.set("subObjects", values);
        return Reply::json(reply);
    }

private:
    Folder site;
    std::map<std::string, ValueMap> devices;
};

} // namespace

Routes deviceObjectRoutes(const Folder& site) {
    const auto exchange = std::bind_front(&DeviceObjects::exchange, std::make_shared<DeviceObjects>(site));
    return {{"GET", "/dso/", exchange}, {"POST", "/dso/", exchange}};
}

} // namespace server
