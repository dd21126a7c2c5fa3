#pragma once

#include "bridges/ExtensionBridge.h"

namespace qfgamewrapper {

/// The SDK of one ad network, behind its native extension. docs/adverts.md lists what each must offer.
class AdSdk final : public bridges::ExtensionBridge {
public:
    /// The extension's id is "com.quillfen." and `network`.
    explicit AdSdk(const std::string& network);

    /// False without the extension, and when that answers "isSupported" with false.
    bool isSupported();
    /// A question whose failure counts as no.
    bool ask(const std::string& question, const platform::ValueList& arguments = {});

    // Unlike `onStatus`, both throw without the extension.
    void on(const std::string& code, std::function<void(const platform::Value& detail)> handler);
    /// Events that need no answer. What they carry is not logged, since an SDK may echo its key.
    void logEvents(const std::vector<std::string>& codes);

private:
    std::string network;
};

} // namespace qfgamewrapper
