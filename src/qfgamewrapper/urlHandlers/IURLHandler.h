#pragma once

#include "qfgamewrapper/urlHandlers/SimpleURL.h"

namespace qfgamewrapper {

/// Opens links the way one store requires. Every link of the wrapper goes through its context's handler.
class IURLHandler {
public:
    virtual ~IURLHandler() = default;

    virtual void handleURL(const SimpleURL& url) = 0;

protected:
    /// In the browser, or in the app that owns the protocol. A link without one is only logged.
    static void openInSystem(const SimpleURL& url);
};

} // namespace qfgamewrapper
