#pragma once

#include "qfgamewrapper/urlHandlers/IURLHandler.h"

namespace qfgamewrapper {

/// Hands "appplace://" links to the Android view intent.
class SnappCloudURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

} // namespace qfgamewrapper
