#pragma once

#include "qfgamewrapper/urlHandlers/StandardURLHandler.h"

namespace qfgamewrapper {

/// Shows "nabidetails://" and an app id in the Nabi store.
class NabiURLHandler final : public StandardURLHandler {
    void open(const SimpleURL& url) override;
};

} // namespace qfgamewrapper
