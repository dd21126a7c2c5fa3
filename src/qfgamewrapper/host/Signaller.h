#pragma once

#include "platform/events/Signal.h"

namespace qfgamewrapper {

/// Passes each of the game's commands on, once the host has acted on it.
class Signaller {
public:
    void bind(platform::Owner& owner, std::function<void(const std::string& command)> callback) {
        callbacks.connect(owner, std::move(callback));
    }

    /// In the order of binding.
    void dispatch(const std::string& command) const { callbacks.emit(command); }

private:
    platform::Signal<const std::string&> callbacks;
};

} // namespace qfgamewrapper
