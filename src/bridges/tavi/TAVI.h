#pragma once

#include "platform/base/Value.h"

namespace bridges {

/// The publisher's device identifier. A question gives "unknown" without the extension, the empty text when
/// the native call fails, and nothing when its answer is no text.
class TAVI {
public:
    static constexpr auto extensionId = "com.qrv.tavi";

    /// The same on every run on one device.
    static std::optional<std::string> getTAVI();
    static std::optional<std::string> getPackageName();
    static void logcat(const platform::ValueList& arguments);
};

} // namespace bridges
