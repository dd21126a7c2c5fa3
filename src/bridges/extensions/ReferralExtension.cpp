/*
 * Asks a native extension how the app came to be installed, and reports the answer to two
 * destinations. Running it initializes the native side first, because the transmitters then query
 * the tag, ids and referral map through the getters here. The same bridge object holds a small
 * text log, which the transmitters write to while logging is on.
 */
#include "bridges/extensions/ReferralExtension.h"

#include "bridges/ExtensionBridge.h"
#include "bridges/apis/QFGameDataAPI.h"
#include "bridges/extensions/ReferralTransmitter.h"
#include "platform/Application.h"

namespace bridges {

using namespace platform;

namespace {

struct ReferralBridge : ExtensionBridge {
    ReferralBridge() : ExtensionBridge(ReferralExtension::extensionId, "SampleExtension") {}

    std::vector<std::string> log;
    bool internalLogEnabled = false;
};

ReferralBridge& bridge() {
    return statics<ReferralBridge>();
}

std::optional<std::string> ask(const char* function, const char* whenMissing, const char* whenFailing) {
    // For the package name, a missing extension gives "unknown(1)" and a failing call
    // "unknown(2)".
    return bridge().context() ? bridge().tryCall(function).value_or(whenFailing).asText() : whenMissing;
}

} // namespace

void ReferralExtension::run(const std::string& context) {
    if (!bridge().context())
        return;
    init();
    // This destination hears of every install and must answer exactly "true"; the next one hears
    // only of installs tagged "appebee" and may answer anything.
    ReferralTransmitter{"qrv", context, QFGameDataAPI::baseURL() + "api/logInstall", "true"}.run();
    ReferralTransmitter{.destination = "appebee",
                        .context = context,
                        .endpoint = Application::current().service("referralNotificationURL"),
                        .tagFilter = "appebee"}
        .run();
}

void ReferralExtension::init() {
    bridge().tryCall("init");
}

std::optional<std::string> ReferralExtension::getReferralTag() {
    return ask("getReferralTag", "", "unknown(2)");
}

std::optional<std::string> ReferralExtension::getDeviceID() {
    return ask("getDeviceID", "x0000000-00000000", "x100000-00000000");
}

std::optional<std::string> ReferralExtension::getPackageName() {
    return ask("getPackageName", "unknown(1)", "unknown(2)");
}

Value ReferralExtension::getReferral() {
    if (!bridge().context())
        return false;
    const Value answer = bridge().tryCall("getReferral").value_or(Value());
    if (!answer.isList())
        return ValueMap{{"transmitted", "false"}};

    const ValueList& pairs = answer.asList();
    ValueMap referral;
    // The native list is flat, keys and values in turn: ["a", "1", "b", "2"] becomes a = "1" and b
    // = "2". An absent value becomes empty text.
    for (std::size_t index = 0; index < pairs.size(); index += 2) {
        const Value& value = argumentAt(pairs, index + 1);
        referral.set(pairs[index].toText(), value.isAbsent() ? "" : value.toText());
    }
    return referral;
}

void ReferralExtension::setLoggingEnabled(bool enabled) {
    // Kept here as well, so the log works even when the native call does not succeed.
    bridge().internalLogEnabled = enabled;
    bridge().tryCall("setLogging", {enabled});
}

void ReferralExtension::log(const std::vector<std::string>& words) {
    if (bridge().internalLogEnabled)
        bridge().log.push_back(join(words, " "));
}

std::string ReferralExtension::getLog(std::size_t truncateTo) {
    auto& entries = bridge().log;
    // The cut is lasting: of 130 entries, a limit of 100 erases the oldest 30 for good. The
    // comparison also keeps the subtraction from reaching before the first entry.
    if (entries.size() > truncateTo)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(truncateTo));
    return join(entries, "\n");
}

} // namespace bridges
