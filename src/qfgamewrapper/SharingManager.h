#pragma once

#include "bridges/ExtensionBridge.h"
#include "platform/graphics/Picture.h"

namespace qfgamewrapper {

/// Hands a text or a picture to the device's share sheet.
class SharingManager {
public:
    static constexpr auto extensionId = "com.quillfen.share";

    static SharingManager& getInstance();

    static void shareText(const std::string& title, const std::string& message);
    /// The message gains a link to the app's store page. Throws when the picture's file cannot be written.
    static void shareImage(const platform::Picture& imageData, const std::string& title,
                           const std::string& message);

private:
    bridges::ExtensionBridge sheet{extensionId};
};

} // namespace qfgamewrapper
