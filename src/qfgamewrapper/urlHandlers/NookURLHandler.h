#pragma once

#include "bridges/ExtensionBridge.h"
#include "qfgamewrapper/urlHandlers/StandardURLHandler.h"

namespace qfgamewrapper {

/// Shows "nookdetails://" and a product id in the Nook shop.
class NookURLHandler final : public StandardURLHandler {
public:
    static constexpr auto extensionId = "com.quillfen.nookstore";

private:
    void open(const SimpleURL& url) override;

    bridges::ExtensionBridge store{extensionId};
};

} // namespace qfgamewrapper
