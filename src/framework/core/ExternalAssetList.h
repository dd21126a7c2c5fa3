#pragma once

#include "platform/base/XmlElement.h"

namespace framework {

/// A document that sets game variables and names pictures and sounds to download while the loading screen
/// waits.
class ExternalAssetList {
public:
    /// A list that cannot be had is reported, and counts as an empty one.
    static void load(const std::string& address);

private:
    static void read(const platform::XmlElement& list, const std::string& address);
};

} // namespace framework
