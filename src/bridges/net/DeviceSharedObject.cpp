/*
 * Keeps a device's key-value data in a local store and in step with a server. The first object for
 * a device id in a run fetches the server's data by GET; later changes are sent by POST, and
 * replies to both are merged in the same way. An accepted reply is stored and then announced as
 * synced, while a failure or a slow first fetch is announced as offline. Closing sends and writes
 * the data a last time and keeps a copy.
 */
#include "bridges/net/DeviceSharedObject.h"

#include "bridges/net/DeviceValues.h"
#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/events/Schedule.h"
#include "platform/storage/Storage.h"

#include <fmt/core.h>

#include <set>

namespace bridges {

using namespace platform;

namespace {

constexpr double firstFetchTimeOutMs = 20'000;
/// Well beyond the time-out, since a reply that comes after it still counts.
constexpr double patienceMs = 90'000;
constexpr std::size_t maxReplyBytes = 256 << 10;
/// Keeps an identifier from naming another store, such as a game's saves.
constexpr auto storePrefix = "dso.";

struct SharedObjects {
    /// The identifiers that have been fetched in this run.
    std::set<std::string> fetchCache;
    Ref<DeviceSharedObject> instance;
};

/// Control characters are percent-encoded, so that no value can end its header and start another.
std::string headerValue(std::string_view text) {
    std::string value;
    // A line feed becomes "%0A". The cast matters where char is signed: without it, the bytes of
    // non-ASCII text would be negative, count as control characters and be encoded too.
    for (const char& c : text)
        value += static_cast<unsigned char>(c) < ' ' ? percentEncode({&c, 1}) : std::string(1, c);
    return value;
}

} // namespace

void DeviceSharedObject::prefetch(const std::string& deviceId, const std::string& packageName,
                                  const std::string& context, DebugLog log) {
    // The new object is fully constructed before it replaces the former one.
    statics<SharedObjects>().instance =
        make<DeviceSharedObject>(deviceId, packageName, context, std::move(log));
}

DeviceSharedObject* DeviceSharedObject::instance() {
    return statics<SharedObjects>().instance.get();
}

DeviceSharedObject::DeviceSharedObject(std::string deviceId, std::string packageName, std::string context,
                                       DebugLog log)
    : tavi(std::move(deviceId)), packageName(std::move(packageName)), context(std::move(context)),
      textDebug(log ? std::move(log) : trace), localStore(&Storage::current().store(storePrefix + tavi)) {
    // The insertion succeeds only for an id that is new in this run, so a second object with the
    // same id starts neither a fetch nor a time-out.
    if (statics<SharedObjects>().fetchCache.insert(tavi).second)
        startFetch();
}

Signal<>& DeviceSharedObject::on(std::string_view event) {
    // An unknown name throws, since a listener for it would otherwise wait for an event that never
    // comes.
    if (event != EVENT_SYNCED && event != EVENT_OFFLINE)
        throw Error("the device shared object has no event " + std::string(event));
    return event == EVENT_SYNCED ? syncListeners : offlineListeners;
}

void DeviceSharedObject::setProperty(const std::string& name, Value value) {
    data().set(name, std::move(value));
    // This sends the change but does not write the store; flush or the next accepted reply does
    // that.
    sendClientKeys();
}

void DeviceSharedObject::setDirty(const std::string&) {
    // The name is not used, because a request carries all the client's values and not a single
    // one.
    sendClientKeys();
}

bool DeviceSharedObject::flush(int) {
    sendClientKeys();
    // The result tells only about the local write; the server's answer comes later, as an event.
    return writeStore();
}

void DeviceSharedObject::close() {
    // The order matters: flushing and copying come while the store is still attached, and only
    // then is the pointer cleared.
    flush();
    closedData = data();
    localStore = nullptr;
}

Value DeviceSharedObject::getServerSetting(const std::string& name) {
    return data().get(serverSettingPrefix + name);
}

Value DeviceSharedObject::getPackageNames() {
    return data().get(packageNamesKey);
}

void DeviceSharedObject::dump() {
    textDebug("Dump--------------");
    if (!localStore)
        return textDebug("How is it null?");
    for (const auto& [key, value] : data())
        textDebug(key + ": " + value.toText());
}

void DeviceSharedObject::dsoOffline() {
    // Offline is announced once per object, so a time-out followed by a failed request does not
    // emit it twice.
    if (std::exchange(isDsoOffline, true))
        return;
    manualTimeOut.cancel();
    offlineListeners.emit();
}

void DeviceSharedObject::connect(const Value&, const std::string&) {
    throw Error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send(const ValueList&) {
    throw Error("send() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::startFetch() {
    if (staysOffline())
        return dsoOffline();
    // The time-out does not abort the request. A reply after 30 seconds finds the object announced
    // as offline at 20, but is still merged and announced as synced.
    manualTimeOut = afterMs(*this, firstFetchTimeOutMs, [this] {
        textDebug("Manual Timeout triggered.  DSO if offline.");
        dsoOffline();
    });
    // Having no body makes this a GET; the client's values, sent as JSON, make a POST.
    request(std::nullopt);
}

void DeviceSharedObject::sendClientKeys() {
    if (!staysOffline())
        request(toJson(clientValues(data())));
}

void DeviceSharedObject::request(std::optional<Bytes> body) {
    Request request{.url = Application::current().service("dsoBaseURL"),
                    .body = std::move(body),
                    .headers = {{"dso-tavi", headerValue(tavi)},
                                {"dso-package", headerValue(packageName)},
                                {"dso-ctx", headerValue(context)}},
                    .maxBytes = maxReplyBytes,
                    .timeoutMs = patienceMs};
    describe(request);
    if (request.body)
        request.headers.emplace_back("Content-Type", "application/json");
    fetch(*this, std::move(request), [this](const Response& response) { onResponse(response); });
}

void DeviceSharedObject::describe(const Request& request) const {
    constexpr auto rule = "|-----------------------";
    for (const char* line : {rule, "| DUMPING DSO REQUEST", rule})
        textDebug(line);
    textDebug("| URI:     " + request.url);
    textDebug(fmt::format("| Method:  {}", request.body ? "POST" : "GET"));
    textDebug(fmt::format("| Headers: ({} total)", request.headers.size()));
    for (const auto& [name, value] : request.headers)
        textDebug(fmt::format("|          {}: {}", name, value));
    textDebug(rule);
}

void DeviceSharedObject::onResponse(const Response& response) {
    if (response.ok())
        return onReply(response.body);
    textDebug((response.insecure ? "DSO: Security Error event:" : "DSO: IO Error event:") + response.error);
    // This holds for a failed POST as well as for the first fetch.
    dsoOffline();
}

void DeviceSharedObject::onReply(const Bytes& body) {
    // Any reply that arrives ends the wait, even one that turns out to be an error.
    manualTimeOut.cancel();
    // A body that is not JSON becomes an empty value. That is no map, so it passes the next check
    // and is left to withReply.
    const Value reply = parseJson(body).value_or(Value());
    if (reply.isMap() && !reply.asMap().has("subObjects"))
        return trace("API Error:" + body);
    try {
        // The data is replaced only after withReply has returned, so an Error thrown there skips
        // the assignment, the write and the synced event.
        data() = withReply(data(), reply);
    } catch (const Error& error) {
        trace(std::string("Error:") + error.what());
        return dsoOffline();
    }
    synced = true;
    // Written before the listeners run, so what they react to is already in the store.
    writeStore();
    syncListeners.emit();
}

} // namespace bridges
