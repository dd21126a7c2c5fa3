#pragma once

#include "platform/base/Value.h"

namespace bridges {

/// The publisher's install referral: which link brought the app to this device.
class ReferralExtension {
public:
    static constexpr auto extensionId = "com.qrv.extensions.referral";

    /// Reports the install to each destination that has not accepted it yet. `context` is the store's
    /// platform string. Without the extension it does nothing at all.
    static void run(const std::string& context = "unknown");

    static void init();

    // Each has a stand-in for a missing extension and another for a call that fails, and gives nothing when
    // the answer is no text.
    static std::optional<std::string> getReferralTag();
    static std::optional<std::string> getDeviceID();
    static std::optional<std::string> getPackageName();
    /// A map of texts, which when the call fails holds only "transmitted"; false without the extension.
    static platform::Value getReferral();

    /// Logging is off until this turns it on.
    static void setLoggingEnabled(bool enabled);
    /// One entry, the words joined by blanks.
    static void log(const std::vector<std::string>& words);
    /// Drops all but the latest `truncateTo` entries, and gives those, one to a line.
    static std::string getLog(std::size_t truncateTo = 100);
};

} // namespace bridges
