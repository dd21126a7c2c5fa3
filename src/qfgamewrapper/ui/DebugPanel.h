#pragma once

#include "platform/text/TextField.h"

namespace qfgamewrapper {

/// The debug log on the screen. Each tap drops its oldest text, and the last one hides it.
class DebugPanel final : public platform::TextField {
public:
    DebugPanel();

    void addLine(const std::string& message);

private:
    void trim();
};

} // namespace qfgamewrapper
