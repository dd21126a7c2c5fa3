#pragma once

#include "qfgamewrapper/urlHandlers/IURLHandler.h"

namespace qfgamewrapper {

/// The handler of most stores, and the base of those that add a protocol of their own to it.
class StandardURLHandler : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) final;

protected:
    virtual void open(const SimpleURL& url) { openInSystem(url); }
};

} // namespace qfgamewrapper
