/*
 * Keeps handlers by action name and runs action strings against them. `doAction` cuts its text at
 * semicolons, `runOne` cuts each action at commas into a name and arguments, and `dispatch` calls
 * the handlers. The table and the nesting depth lie in one shared static object.
 */
#include "framework/core/ActionManager.h"

#include "framework/core/Utility.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

#include <fmt/core.h>

#include <map>

namespace framework {

using namespace platform;

namespace {

/// Counts the actions that are running inside one another.
class Nesting {
public:
    // The test comes before the increment because the destructor does not run when a constructor
    // throws. The 65th nested action finds a depth of 64 and throws, and the 64 around it still
    // count back down to 0.
    Nesting(int& depth, std::string_view action) : depth(depth) {
        if (depth >= maxDepth)
            throw Error(fmt::format("the action \"{}\" is one of an endless chain", action));
        ++depth;
    }
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    static constexpr int maxDepth = 64;

    int& depth;
};

} // namespace

struct ActionManager::Registry {
    struct Registration {
        Arity arity;
        Callback<void(const Arguments&)> handler;
    };

    std::map<std::string, std::vector<Registration>> actionFunctions;
    int depth = 0;
};

Handle ActionManager::registerAction(Owner& owner, const std::string& name, Arity arity, Handler handler) {
    auto& handlers = statics<Registry>().actionFunctions[name];
    // Dead registrations stay in the list until the name is registered again; `dispatch` skips
    // them meanwhile.
    std::erase_if(handlers, [](const auto& each) { return !each.handler; });
    handlers.push_back({arity, {owner, std::move(handler)}});
    return handlers.back().handler.handle();
}

void ActionManager::clear() {
    statics<Registry>().actionFunctions.clear();
}

void ActionManager::doAction(std::string_view actionString) {
    const EventScope event;
    const Nesting nesting(statics<Registry>().depth, actionString);
    // Each action has its text replaced just before it runs, so it sees what the earlier ones have
    // set. As the cut at semicolons is already made, a semicolon that is put in starts no new
    // action, while a comma still separates arguments.
    for (const std::string& action : split(actionString, ";"))
        runOne(Utility::replaceText(action));
}

void ActionManager::runOne(const std::string& action) {
    const Arguments pieces = split(action, ",");
    if (!dispatch(pieces.front(), {pieces.begin() + 1, pieces.end()}))
        dispatch(DEFAULT, {action});
}

bool ActionManager::dispatch(const std::string& name, const Arguments& arguments) {
    const auto& registered = statics<Registry>().actionFunctions;
    const auto found = registered.find(name);
    if (found == registered.end())
        return false;

    // Stays false when all registrations of the name are dead, so the action then goes to
    // `DEFAULT` as if the name were unknown.
    bool handled = false;
    // A copy, because a handler may register others.
    for (const auto& [arity, handler] : std::vector(found->second)) {
        if (!handler)
            continue;
        if (arguments.size() < arity.least || arguments.size() > arity.most)
            throw Error(fmt::format("the action \"{}\" cannot take {} argument(s)", name, arguments.size()));
        handler(arguments);
        handled = true;
    }
    return handled;
}

} // namespace framework
