/*
 * Plays the wrapper's part for a single game module. `load` puts the module into a code domain of
 * its own and finds its API object, which `shakeHands` fills in and `awaitGame` follows up by
 * waiting for the menus. The module's method calls arrive through the object from `makeWrapperAPI`
 * and its commands through the handshake's callback, and both are recorded as text. State is read
 * and changed from inside the module's domain.
 */
#include "framework/support/StandInHost.h"

#include "framework/GameState.h"
#include "framework/Main.h"
#include "framework/core/ActionManager.h"
#include "framework/menu/MenuItem.h"
#include "framework/menu/MenuScreenManager.h"
#include "platform/base/Error.h"

namespace support {

using namespace framework;
using namespace platform;

namespace {

// What the module can call on the wrapper. Each call is recorded, and all but getFilePath and
// getConfigVariable are answered with null.
constexpr const char* hostMethods[] = {"displayScoreboard", "submitScore",    "grantAchievement",
                                       "showAdvertisement", "getFilePath",    "getConfigVariable",
                                       "showRewardScreen",  "showShopScreen", "showMorePocketChangeGames",
                                       "reportGameState",   "gamedataLogStat"};

std::string describe(const std::string& name, const Value& arguments) {
    return name + '(' + arguments.toText() + ')';
}

} // namespace

StandInHost::StandInHost(Harness& harness) : harness(harness), loader(harness.stage().add<ModuleLoader>()) {}

StandInHost::~StandInHost() {
    // Comes before the loader leaves the stage, so that the module still gets its quitting message
    // and is disposed of in place.
    unload();
    loader->removeFromParent();
}

void StandInHost::start(const std::string& address) {
    load(address);
    shakeHands();
    if (!awaitGame())
        throw Error(address + " has not left its loading screen");
}

void StandInHost::load(const std::string& address) {
    unload();
    // A new domain keeps this module's `GameState` and other statics apart from those of the test
    // and of modules loaded earlier.
    loader->load(address, DomainChoice::New);
    if (!harness.runUntil([this] { return isLoaded(); }))
        throw Error(address + " has not loaded");
    api = loader->findClass("com.quillfen.qfgameapi.QFGameAPI");
}

// Needs the `api` that `load` has found. The properties are set before `__containerReady`, so the
// module can already read them during that call.
void StandInHost::shakeHands() {
    wrapperAPI = makeWrapperAPI();
    api->set("platform", platformName);
    api->set("playerName", "Guest");
    api->set("wrapperAPI", Value(Ref<Object>(wrapperAPI)));
    const auto config = DynamicObject::from(api->get("config"));
    config->set("showQuitButtons", true);
    config->set("showMoreGamesButtons", true);
    api->call("__containerReady", {bindFunction(*this, [this](const ValueList& given) {
                  // The command's name comes first and its arguments third; the value between them
                  // is not used.
                  onCommand(given.at(0).toText(), given.at(2));
                  return Value();
              })});
    notifyGame("qfSetPlatform");
}

bool StandInHost::awaitGame(double limitMs) {
    return harness.runUntil(
        [this] {
            // The loading screen counts as gone once `Main` has a menu manager below it. Until
            // then `mains` may be empty, hence the check before `front`.
            const auto mains = findAll<Main>(root());
            return !mains.empty() && !findAll<MenuScreenManager>(*mains.front()).empty();
        },
        limitMs);
}

void StandInHost::unload() {
    const EventScope event;
    if (api) {
        notifyGame("qfwGameQuitting");
        // Clears `api` before the call, so a quit command sent during `__dispose` finds it null
        // and does not dispose a second time.
        std::exchange(api, nullptr)->call("__dispose");
    }
    loader->unload();
}

void StandInHost::notifyGame(const std::string& message) {
    if (api)
        api->call("__onContainerMessage", {message, ValueList{0}});
}

void StandInHost::doAction(const std::string& actionString) const {
    inside([&] { ActionManager::doAction(actionString); });
}

Value StandInHost::get(const std::string& variable) const {
    return inside([&] { return GameState::get(variable); });
}

std::string StandInHost::text(const std::string& variable) const {
    return inside([&] { return GameState::text(variable); });
}

void StandInHost::set(const std::string& variable, const Value& value) const {
    inside([&] { GameState::set(variable, value); });
}

bool StandInHost::awaitMenu(const std::string& name, double limitMs) {
    return harness.runUntil([&] { return menu() == name && text("loadingNextLevel") == "false"; }, limitMs);
}

Node& StandInHost::root() const {
    if (!isLoaded())
        throw Error("no module is loaded");
    return *loader->content();
}

Node& StandInHost::node(const std::string& name) const {
    const Ref<Node> found = loader->findByName(name);
    if (!found)
        throw Error("there is no node named " + name);
    // A menu item's name belongs to its holder, so the item inside is returned instead. A holder
    // that is still empty is returned itself.
    const auto* holder = dynamic_cast<const MenuItem*>(found.get());
    return holder && holder->item() ? *holder->item() : *found;
}

CodeDomain& StandInHost::domain() const {
    // Called only for its exception when no module is loaded; the domain would otherwise be
    // dereferenced without one.
    root();
    return *loader->domain();
}

Ref<DynamicObject> StandInHost::makeWrapperAPI() {
    auto methods = make<DynamicObject>();
    for (const std::string method : hostMethods) {
        methods->defineMethod(*this, method, [this, method](const ValueList& given) {
            calls.push_back(describe(method, given));
            return answer(method, argumentAt(given, 0).toText());
        });
    }
    return methods;
}

Value StandInHost::answer(const std::string& method, const std::string& argument) const {
    // A path without an updated copy is returned unchanged, whereas an unknown configuration
    // variable falls through to null.
    if (method == "getFilePath")
        return updatedFiles.contains(argument) ? updatedFiles.at(argument) : argument;
    if (method == "getConfigVariable" && configVariables.contains(argument))
        return configVariables.at(argument);
    return nullptr;
}

void StandInHost::onCommand(const std::string& command, const Value& arguments) {
    // Recorded before the module is unloaded, so tests can still read the quit command afterwards.
    commands.push_back(describe(command, arguments));
    if (command == "qfRequestQuitGame")
        unload();
}

} // namespace support
