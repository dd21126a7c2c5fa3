#pragma once

#include "platform/events/Callback.h"

namespace qfgamewrapper {

/// The wrapper's named actions, which overlay documents run. An action string is steps separated by ";", and
/// a step is a name and its arguments separated by ",".
class ActionManager {
public:
    using Fields = std::vector<std::string>;
    using Handler = std::function<void(const Fields& arguments)>;

    /// Its handlers get the whole text of each step that has no handler of its own.
    static constexpr auto DEFAULT = "DEFAULT";

    /// A step with fewer than `argumentCount` arguments passes the handler by.
    static platform::Handle registerAction(platform::Owner& owner, const std::string& name,
                                           std::size_t argumentCount, Handler handler);
    static void unregister(const platform::Handle& registration) { registration.cancel(); }
    static void clear();

    /// Throws when actions run one another without end.
    static void doAction(std::string_view actionString);
};

} // namespace qfgamewrapper
