#pragma once

#include "platform/display/Node.h"
#include "qfgamewrapper/ui/ICommand.h"

namespace qfgamewrapper {

/// Binds a button of a loaded page to a command: a tap runs it and goes no further. A button that has a tap
/// listener already is left alone. The binding lasts as long as the button, so the adapter need not be kept.
class StageButtonAdapter {
public:
    StageButtonAdapter(platform::Node& button, Command command);

    /// Ends the binding and takes the button off its page, unless it was left alone.
    void dispose();

private:
    platform::Weak<platform::Node> button;
    platform::Handle listener;
};

} // namespace qfgamewrapper
