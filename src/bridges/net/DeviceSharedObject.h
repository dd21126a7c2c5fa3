#pragma once

#include "platform/events/Object.h"
#include "platform/events/Signal.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Store.h"

namespace bridges {

/// This device's named values, kept in a local store and in step with a server. Keys that start with "s." or
/// "s:" are the server's and are never sent. Offline, the last known values stay readable and writable.
class DeviceSharedObject final : public platform::Object {
public:
    /// Follows each reply that has been merged.
    static constexpr std::string_view EVENT_SYNCED = "dso_synced";
    /// Follows the first request that fails or whose reply cannot be read, or a first fetch that takes too
    /// long. It comes once at most.
    static constexpr std::string_view EVENT_OFFLINE = "dso_offline";

    using DebugLog = std::function<void(const std::string&)>;

    /// Makes the object that `instance` gives.
    static void prefetch(const std::string& deviceId, const std::string& packageName = {},
                         const std::string& context = {}, DebugLog log = {});
    /// Null in a build without one, where every key counts as absent and writes are skipped.
    static DeviceSharedObject* instance();

    /// The first object for an identifier fetches from the server, and later ones share its store. With the
    /// context "desktop" it sends nothing, and the first is offline before anyone can listen.
    DeviceSharedObject(std::string deviceId, std::string packageName, std::string context, DebugLog log = {});

    /// The listeners of one of the two events.
    platform::Signal<>& on(std::string_view event);

    /// What is written here reaches the server and the disk with the next `flush`.
    platform::ValueMap& data() { return localStore ? localStore->data : closedData; }
    /// Sets it and sends, without writing the store.
    void setProperty(const std::string& name, platform::Value value = {});
    /// Sends all client keys, whichever is named.
    void setDirty(const std::string& name);
    /// Sends all client keys and writes the store; false when it was not written. Stores have no quota, so
    /// there is no space to ask for.
    bool flush(int minDiskSpace = 0);
    /// Flushes and lets go of the store. The values stay, in memory alone.
    void close();

    // Undefined when the server has not said.
    platform::Value getServerSetting(const std::string& name);
    platform::Value getPackageNames();

    /// Writes every key to the debug log.
    void dump();
    void dsoOffline();

    // What other shared objects offer and this one does not.
    void clear() {}
    [[noreturn]] void connect(const platform::Value& connection = {}, const std::string& params = {});
    [[noreturn]] void send(const platform::ValueList& arguments = {});

    const std::string tavi;
    const std::string packageName;
    const std::string context;
    // Neither is ever cleared, and both can be set.
    bool synced = false;
    bool isDsoOffline = false;

private:
    bool staysOffline() const { return context == "desktop"; }
    void startFetch();
    void sendClientKeys();
    void request(std::optional<platform::Bytes> body);
    void describe(const platform::Request& request) const;
    void onResponse(const platform::Response& response);
    void onReply(const platform::Bytes& body);
    bool writeStore() { return localStore && localStore->flush(); }

    DebugLog textDebug;
    /// Null once closed.
    platform::Store* localStore;
    platform::ValueMap closedData;
    platform::Handle manualTimeOut;
    platform::Signal<> syncListeners;
    platform::Signal<> offlineListeners;
};

} // namespace bridges
