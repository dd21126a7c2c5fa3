#pragma once

#include "platform/events/Binding.h"

#include <string>
#include <string_view>

namespace qfgameapi {

/// Names a listener that was added to the API, since functions cannot be compared.
enum class ListenerId {};

/// The API's record of one listener, by which it can be removed again.
struct ListenerContainer {
    std::string type;
    ListenerId listener;
    platform::Handle connection;

    bool equals(std::string_view otherType, ListenerId otherListener) const {
        return type == otherType && listener == otherListener;
    }

    /// Ends the listener; harmless when it has ended already.
    void dispose() const { connection.cancel(); }
};

} // namespace qfgameapi
