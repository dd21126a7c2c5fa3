/*
 * Puts yes-or-no questions and event listeners on top of the extension bridge, turning failed
 * calls into plain answers.
 */
#include "qfgamewrapper/adservices/networks/AdSdk.h"

#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

AdSdk::AdSdk(const std::string& network) : ExtensionBridge("com.quillfen." + network), network(network) {}

bool AdSdk::isSupported() {
    // An extension that answers without a value counts as supported; only a failed call or a false
    // does not.
    const std::optional<Value> answer = tryCall("isSupported");
    return answer && (answer->isAbsent() || answer->toBoolean());
}

bool AdSdk::ask(const std::string& question, const ValueList& arguments) {
    return tryCall(question, arguments).value_or(Value()).toBoolean();
}

void AdSdk::on(const std::string& code, std::function<void(const Value&)> handler) {
    // Throws before anything is registered.
    requiredContext();
    onStatus(code, std::move(handler));
}

void AdSdk::logEvents(const std::vector<std::string>& codes) {
    // Each handler keeps its own finished line.
    for (const std::string& code : codes)
        on(code, [line = network + " event: " + code](const Value&) { textDebug(line); });
}

} // namespace qfgamewrapper
