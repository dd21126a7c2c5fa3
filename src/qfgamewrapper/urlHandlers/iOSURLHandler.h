#pragma once

#include "qfgamewrapper/urlHandlers/IURLHandler.h"

namespace qfgamewrapper {

/// Leaves every link to the system.
class iOSURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override { openInSystem(url); }
};

} // namespace qfgamewrapper
