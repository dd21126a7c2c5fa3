#pragma once

#include "platform/display/Container.h"

namespace qfgamewrapper {

/// The veil that keeps a game paused, after the app has come back, until the player taps it.
class ResumePanel final : public platform::Container {
public:
    explicit ResumePanel(platform::Size size);
};

} // namespace qfgamewrapper
