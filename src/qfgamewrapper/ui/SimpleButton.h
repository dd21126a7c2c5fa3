#pragma once

#include "platform/display/Container.h"
#include "qfgamewrapper/ui/ICommand.h"

namespace qfgamewrapper {

/// A glossy green button that shows a command's label and runs it.
class SimpleButton final : public platform::Container {
public:
    explicit SimpleButton(Command cmd);

    /// Taps do nothing from now on.
    void dispose() { listener.cancel(); }

private:
    platform::Handle listener;
};

} // namespace qfgamewrapper
