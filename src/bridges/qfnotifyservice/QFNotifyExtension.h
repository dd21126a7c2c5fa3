#pragma once

#include <optional>
#include <string>

namespace bridges {

/// The maker's notification poll service. All objects share one context, which the first that can starts.
class QFNotifyExtension {
public:
    static constexpr auto extensionId = "com.quillfen.qfnotifyservice";

    QFNotifyExtension();

    /// Has the native side poll `channel` in the background. Throws when the channel holds anything but
    /// letters, digits and "_", without the extension, and when the call fails.
    void checkPollService(const std::string& channel, const std::optional<std::string>& context) const;
};

} // namespace bridges
