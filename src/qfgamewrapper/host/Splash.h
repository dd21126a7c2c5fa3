#pragma once

#include "platform/display/Container.h"
#include "platform/modules/ModuleLoader.h"

namespace qfgamewrapper {

/// The splash movie, centred on the colour of the setting "bgc". Dropping it cancels whatever it waits for.
class Splash final : public platform::Container {
public:
    static constexpr double SPLASH_DURATION = 3000;
    static constexpr auto SPLASH_URL = "qfSplashAnim.dat";

    explicit Splash(platform::Size stageSize);

    /// The movie has been shown for its time, or cannot be loaded.
    platform::Signal<> completed;

private:
    void onSplashLoaded(platform::ModuleLoader& movie, platform::Size stageSize);
};

} // namespace qfgamewrapper
