#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace bridges {

/// The app's line to one native extension, which this device may lack. Its context is made on first use and
/// then kept.
class ExtensionBridge : public platform::Owner {
public:
    explicit ExtensionBridge(std::string id, std::string contextType = {});

    /// Null without the extension.
    platform::ExtensionContext* context();
    /// Throws without the extension.
    platform::ExtensionContext& requiredContext();

    /// Throws without the extension, and when the native side fails.
    platform::Value call(const std::string& function, const platform::ValueList& arguments = {});
    /// Absent where `call` would throw.
    std::optional<platform::Value> tryCall(const std::string& function,
                                           const platform::ValueList& arguments = {});

    /// Listens for one status code for as long as the bridge lives. The handler gets the event's level: as a
    /// map when that is a JSON object, else as a text. Does nothing without the extension.
    void onStatus(std::string code, std::function<void(const platform::Value& detail)> handler);

private:
    std::string id;
    std::string contextType;
    platform::Ref<platform::ExtensionContext> opened;
};

} // namespace bridges
