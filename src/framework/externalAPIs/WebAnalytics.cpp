/*
 * Turns views, metrics and beacons into form posts. Views and metrics pass through `sendSigned`,
 * which adds the account's fields, while a beacon goes straight to `send`.
 */
#include "framework/externalAPIs/WebAnalytics.h"

#include "platform/Application.h"
#include "platform/net/Fetch.h"

namespace framework {

using namespace platform;

namespace {

void send(const std::string& event, const Fields& fields) {
    const std::string base = Application::current().service("webAnalyticsBaseURL");
    // The event's name is appended with no separator, so the configured address has to end with
    // its own slash if it needs one.
    if (!base.empty())
        fetch(CodeDomain::current().callbacks(), Request::postForm(base + event, fields));
}

} // namespace

void WebAnalytics::view(const std::string& moduleAddress) const {
    sendSigned("view", {{"source", moduleAddress}});
}

void WebAnalytics::customMetric(const std::string& name, const std::string& group) const {
    sendSigned("metric", {{"name", name}, {"group", group}});
}

void WebAnalytics::startBeacon(const std::string& id) {
    send("beacon", {{"id", id}});
}

void WebAnalytics::sendSigned(const std::string& event, Fields fields) const {
    fields.insert(fields.end(), {{"game", account.gameNumber}, {"id", account.id}, {"key", account.apiKey}});
    send(event, fields);
}

} // namespace framework
