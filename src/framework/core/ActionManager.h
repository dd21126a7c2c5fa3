#pragma once

#include "platform/base/Numbers.h"
#include "platform/events/Callback.h"

namespace framework {

/// The module's named actions, and the interpreter of action strings such as
/// "setVar,currentMode,mahjong;showMenu,{nextMenu}". docs/menus.md gives the grammar.
class ActionManager {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<void(const Arguments&)>;

    /// How many arguments a handler accepts.
    struct Arity {
        std::size_t least = 0;
        std::size_t most = std::numeric_limits<std::size_t>::max();
    };

    /// Handlers of this name get the whole text of each action that has none of its own.
    static constexpr const char* DEFAULT = "DEFAULT";

    /// Adds a handler after the others of that name, until it is unregistered or its owner dies. It accepts
    /// as many arguments as it has parameters, each a `std::string` or a `double`; the last ones may be
    /// `std::optional<std::string>`.
    ///
    ///     ActionManager::registerAction(*this, "showHint", [this] { showHint(); });
    template <class Function>
    static platform::Handle registerAction(platform::Owner& owner, const std::string& name,
                                           Function handler) {
        return registerTyped(owner, name, std::function(std::move(handler)));
    }
    static platform::Handle registerAction(platform::Owner& owner, const std::string& name, Arity arity,
                                           Handler handler);
    static void unregister(const platform::Handle& registration) { registration.cancel(); }
    static void clear();

    /// Runs each action in turn. Throws, and runs no more of the string, when a handler is given a number of
    /// arguments that it does not accept, or when actions start one another without end.
    static void doAction(std::string_view actionString);

private:
    struct Registry;
    using OptionalText = std::optional<std::string>;

    template <class... Parameters>
    static platform::Handle registerTyped(platform::Owner& owner, const std::string& name,
                                          std::function<void(Parameters...)> handler) {
        constexpr std::size_t required = (!std::is_same_v<std::decay_t<Parameters>, OptionalText> + ... + 0);
        return registerAction(owner, name, {required, sizeof...(Parameters)},
                              [handler = std::move(handler)](const Arguments& arguments) {
                                  callWith(handler, arguments, std::index_sequence_for<Parameters...>());
                              });
    }

    template <class... Parameters, std::size_t... indices>
    static void callWith(const std::function<void(Parameters...)>& handler,
                         [[maybe_unused]] const Arguments& arguments, std::index_sequence<indices...>) {
        handler(argumentAs<std::decay_t<Parameters>>(arguments, indices)...);
    }

    template <class Parameter>
    static Parameter argumentAs(const Arguments& arguments, std::size_t index) {
        if constexpr (std::is_same_v<Parameter, double>)
            return platform::parseNumber(arguments[index]);
        else
            return index < arguments.size() ? Parameter(arguments[index]) : Parameter();
    }

    static void runOne(const std::string& action);
    /// False when the name has no handler.
    static bool dispatch(const std::string& name, const Arguments& arguments);
};

} // namespace framework
