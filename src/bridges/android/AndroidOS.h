#pragma once

#include "platform/base/Value.h"

namespace bridges {

/// Services of the Android system. Without the extension, or when a call fails, nothing happens.
class AndroidOS {
public:
    static constexpr auto extensionId = "com.quillfen.android";

    static void launchViewIntent(const std::string& url) { tryCallFunction("launchViewIntent", {url}); }
    static void logDebug(const std::string& text) { tryCallFunction("logDebug", {text}); }
    static void logError(const std::string& text) { tryCallFunction("logError", {text}); }
    static void makeToast(const std::string& text) { tryCallFunction("makeToast", {text}); }

    /// The native result, or null.
    static platform::Value tryCallFunction(const std::string& name, const platform::ValueList& arguments);
};

} // namespace bridges
