/*
 * start() prefetches the device shared object and listens for its sync and offline events. The
 * first sync seeds default values, looks for a message and then tells the game wrapper that the
 * object is ready. A message reaches the overlays only when two things have happened, in either
 * order: it has been read from the synced data, and onOverlaysRegistered() has been called.
 * Whichever comes second triggers the delivery, which also marks the message and flushes the
 * object.
 */
#include "qfgamewrapper/startup/DeviceSync.h"

#include "bridges/net/DeviceSharedObject.h"
#include "bridges/tavi/TAVI.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/NamedValue.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::DeviceSharedObject;
using bridges::TAVI;

namespace {

DeviceSharedObject& sharedObject() {
    return *DeviceSharedObject::instance();
}

std::string messageKey() {
    return "air." + ALSettings::applicationId() + "_message";
}

void seedDefaults(const std::string& defaults) {
    textDebug("Found dso default values");
    ValueMap& data = sharedObject().data();
    for (const auto& [name, value] : NamedValue::parseList(defaults)) {
        if (name.empty())
            continue;
        // A stored value wins, so a default only fills a gap: where 5 is stored, a default of 7 is
        // logged and skipped.
        if (const Value& stored = data.get(name); !stored.isAbsent()) {
            textDebug("Variable:" + name + " already exists. With a value of:" + stored.toText());
            continue;
        }
        textDebug("Variable:" + name +
                  " does not exist yet.  Setting default value of :" + Value(value).toText());
        data.set(name, value);
    }
}

} // namespace

void DeviceSync::start() {
    const auto context = ALSettings::getSetting("ctx");
    textDebug("Starting DSO with context:" + context.value_or(""));
    if (ALSettings::is("dso", "skip"))
        return;
    const std::string deviceId = TAVI::getTAVI().value_or("");
    textDebug("tavi:" + deviceId);
    logToDeviceAsWrapper("tavi:" + deviceId);
    DeviceSharedObject::prefetch(deviceId, TAVI::getPackageName().value_or(""), context.value_or(""),
                                 textDebug);
    // The handle is kept so that onSynced() can cancel it. The offline listener has no such handle
    // and may run again each time the event is raised.
    firstSync = sharedObject().on(DeviceSharedObject::EVENT_SYNCED).connect(*this, [this] { onSynced(); });
    sharedObject().on(DeviceSharedObject::EVENT_OFFLINE).connect(*this, [this] { onOffline(); });
}

void DeviceSync::onOverlaysRegistered() {
    overlaysRegistered = true;
    deliverMessage();
}

void DeviceSync::onSynced() {
    // Cancelled before anything else, so that a sync brought about by the steps below cannot seed
    // and deliver a second time.
    firstSync.cancel();
    textDebug("DSO is ready.  Check for any default variables.");
    // Without this setting there is no seeding, no message check and no flush, yet the host is
    // still told below that the object is ready.
    if (const auto defaults = ALSettings::getSetting("dso")) {
        seedDefaults(*defaults);
        sharedObject().dump();
        checkForMessage();
    }
    if (AppController* controller = QFGameWrapper::appController())
        controller->gameWrapper.onDSOReady();
}

void DeviceSync::onOffline() {
    textDebug("DSO is offline.  Dumping values.");
    sharedObject().dump();
    if (AppController* controller = QFGameWrapper::appController())
        controller->gameWrapper.onDSOFailed();
}

// With a message, the flush waits for its delivery: the reply to an earlier one could bring it back unmarked.
void DeviceSync::checkForMessage() {
    textDebug("Checking for:" + messageKey());
    const Value message = sharedObject().data().get(messageKey());
    if (message.isAbsent()) {
        textDebug("No Message Found");
        // There is no delivery to wait for, so the seeded defaults are flushed at once.
        sharedObject().flush();
        return;
    }
    textDebug("Message of:" + message.toText());
    waitingMessage = message.toText();
    deliverMessage();
}

void DeviceSync::deliverMessage() {
    // Both callers may come too early. The one that finds the other half missing returns here and
    // leaves the delivery to the later call.
    if (!overlaysRegistered || !waitingMessage)
        return;
    // The exchange empties waitingMessage before the overlays see the text, so a repeated or
    // nested call finds nothing to deliver.
    OverlayManager::checkOverlaysWithGameLocation(*std::exchange(waitingMessage, std::nullopt));
    // The mark has to be set before the flush, so that the flush carries it together with any
    // seeded defaults.
    sharedObject().data().set(messageKey(), "complete");
    sharedObject().flush();
}

} // namespace qfgamewrapper
