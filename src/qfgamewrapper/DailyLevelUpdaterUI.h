#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace qfgamewrapper {

/// The update screen: a progress bar and a button that skips the update.
class DailyLevelUpdaterUI final : public platform::Container {
public:
    DailyLevelUpdaterUI();

    /// From 0 to 1.
    void setProgress(double progress);
    void destroy();

    platform::Signal<> skip;

private:
    platform::Ref<platform::Shape> bar;
    std::optional<double> drawnProgress;
};

} // namespace qfgamewrapper
