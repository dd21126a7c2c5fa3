/*
 * Keeps a run-wide table from action names to handlers and runs action strings against it.
 * doAction cuts a string into steps, and each step goes to the handlers of its name or, if the
 * name is unknown, to those of DEFAULT. Handlers may call doAction again, and a shared counter
 * limits how deep that goes.
 */
#include "qfgamewrapper/assets/ActionManager.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <map>

namespace qfgamewrapper {

using namespace platform;

namespace {

// The table's own share counts too, so the outermost action string sees a count of 2. Thirty-one
// nested strings run, and the 32nd sees 33 and throws.
constexpr long maxNesting = 32;

struct Action {
    std::size_t argumentCount;
    Callback<void(const ActionManager::Fields&)> handler;
};

struct Actions {
    std::map<std::string, std::vector<Action>> byName;
    /// Each action string that is running holds a share.
    std::shared_ptr<void> running = std::make_shared<int>();
};

/// Takes a copy, because a handler may change the list.
void runAll(std::vector<Action> actions, const ActionManager::Fields& arguments) {
    for (const Action& action : actions) {
        if (arguments.size() >= action.argumentCount)
            action.handler(arguments);
        else
            trace("An action has too few arguments:" + join(arguments, ","));
    }
}

void runStep(const std::string& step) {
    const auto& byName = statics<Actions>().byName;
    const ActionManager::Fields fields = split(step, ",");
    // The step "show,a,b" looks up "show" and passes on the arguments "a" and "b".
    if (byName.contains(fields[0]))
        return runAll(byName.at(fields[0]), {fields.begin() + 1, fields.end()});
    trace("Unhandled action:" + fields[0]);
    if (byName.contains(ActionManager::DEFAULT)) {
        trace("Passing to the default handler:" + step);
        // The step arrives uncut as a single argument, so a default handler registered for more
        // than one argument is passed by.
        runAll(byName.at(ActionManager::DEFAULT), {step});
    }
}

} // namespace

Handle ActionManager::registerAction(Owner& owner, const std::string& name, std::size_t argumentCount,
                                     Handler handler) {
    // The returned handle comes from this local copy, so cancelling works through what copies of a
    // Callback share.
    const Action action{argumentCount, {owner, std::move(handler)}};
    statics<Actions>().byName[name].push_back(action);
    return action.handler.handle();
}

void ActionManager::clear() {
    statics<Actions>().byName.clear();
}

void ActionManager::doAction(std::string_view actionString) {
    // The share is given back when this call ends, also by an exception, so the count follows the
    // current depth.
    const std::shared_ptr<void> share = statics<Actions>().running;
    if (share.use_count() > maxNesting)
        throw Error("the overlay action \"" + std::string(actionString) + "\" never ends");
    for (const std::string& step : split(actionString, ";"))
        runStep(step);
}

} // namespace qfgamewrapper
