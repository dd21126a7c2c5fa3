/*
 * Sends debug lines to the device's log, to a panel on the display, or nowhere. startDebugLog()
 * reads the "dbg" setting into one shared DebugOutput, and textDebug() consults it for each line,
 * so lines written before that call are dropped.
 */
#include "qfgamewrapper/DebugLog.h"

#include "bridges/wrappertools/WrapperTools.h"
#include "platform/base/Log.h"
#include "platform/display/Container.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/ui/DebugPanel.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

struct DebugOutput {
    bool toDevice = false;
    /// Null while the panel is off.
    Weak<Container> display;
    Weak<DebugPanel> panel;
};

} // namespace

void textDebug(const std::string& message) {
    auto& output = statics<DebugOutput>();
    if (output.toDevice)
        logToDeviceAsWrapper(message);
    if (!output.display)
        return;
    // Made with the first line, and again if the earlier panel has gone.
    if (!output.panel)
        output.panel = output.display->add<DebugPanel>();
    trace("[DEBUG] " + message);
    output.panel->addLine(message);
}

void logToDeviceAsWrapper(const std::string& message) {
    bridges::WrapperTools::logDebug("QFGameWrapper", message);
}

void startDebugLog(Container& display) {
    auto& output = statics<DebugOutput>();
    output.display = ALSettings::is("dbg", "true") ? &display : nullptr;
    output.toDevice = output.display || ALSettings::is("dbg", "logcat");
}

// Catches just what derives from std::exception; anything else thrown by `step` passes through to
// the caller.
bool guarded(const std::string& failureLine, const std::function<void()>& step, ErrorMessage message) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        textDebug(message == ErrorMessage::Appended ? failureLine + error.what() : failureLine);
        return false;
    }
}

} // namespace qfgamewrapper
