/*
 * Joins a game to its wrapper, which enters through a published class object and is reached in
 * turn through a stored callback and a host object. `create` makes the single instance, and the
 * handshake completes once both `gameReady` and `containerReady` have run, in either order.
 * Commands pass through `send` and `containerDispatch` to the callback, while `apiCall` calls the
 * host by name and turns a missing method or a failure into null. Messages from the wrapper are
 * looked up in a table and emitted as events. Both sides share the values in `ApiStatics`.
 */
#include "qfgameapi/QFGameAPI.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/display/Stage.h"
#include "platform/modules/ClassRegistry.h"

#include <fmt/core.h>

namespace qfgameapi {

using namespace platform;

namespace {

constexpr auto fullClassName = "com.quillfen.qfgameapi.QFGameAPI";

// Kept apart from the instance, so the wrapper can read and write the published values whether or
// not `create` has run.
struct ApiStatics {
    Value platform;
    Value playerName = "NotSet";
    Value wrapperAPI = nullptr;
    Value gameHandlesBackButton = false;
    Ref<ConfigAPI> config;
    Ref<QFGameAPI> instance;
    bool isGameReady = false;
    bool isContainerReady = false;
    Value containerCallback = nullptr;
};

ApiStatics& state() {
    return statics<ApiStatics>();
}

struct MessageEvent {
    std::string_view message;
    std::string_view eventType;
};

// The wrapper's message names and the event types they raise. The two texts can differ:
// "qfSetPlatform" raises "qfwSetPlatform", so a message cannot simply be passed on as an event
// type.
constexpr MessageEvent messageEvents[] = {
    {"qfSetPlatform", QFGameEvent::SETTING_PLATFORM},
    {"qfProfileChanged", QFGameEvent::PROFILE_CHANGED},
    {"qfUserPressedBackButton", QFGameEvent::USER_PRESSED_BACK_BUTTON},
    {"qfwGamePausing", QFGameEvent::GAME_PAUSING},
    {"qfwGameResumed", QFGameEvent::GAME_RESUMED},
    {"qfwMoreGamesShowing", QFGameEvent::MORE_GAMES_SHOWING},
    {"qfwMoreGamesDismissed", QFGameEvent::MORE_GAMES_DISMISSED},
    {"qfwGameQuitting", QFGameEvent::GAME_QUITTING},
};

// The accessors look the field up at each access, so what the wrapper writes is what the game's
// next read returns.
void publishStatic(DynamicObject& classObject, const std::string& name, Value ApiStatics::*field) {
    classObject.defineProperty(
        classObject, name, [field] { return state().*field; },
        [field](const Value& value) { state().*field = value; });
}

void publishEntry(DynamicObject& classObject, const std::string& name, void (*entry)(const ValueList&)) {
    classObject.defineMethod(classObject, name, [entry](const ValueList& arguments) {
        entry(arguments);
        return Value();
    });
}

} // namespace

void QFGameAPI::registerClass(ClassRegistry& classes) {
    const auto api = make<DynamicObject>();
    api->defineProperty(*api, "VERSION", [] { return Value(VERSION); });
    // Read when asked for, because `create` makes the config and may run after registration. It
    // has no setter, unlike the four statics below.
    api->defineProperty(*api, "config", [] { return Value(Ref<Object>(state().config)); });
    publishStatic(*api, "platform", &ApiStatics::platform);
    publishStatic(*api, "playerName", &ApiStatics::playerName);
    publishStatic(*api, "wrapperAPI", &ApiStatics::wrapperAPI);
    publishStatic(*api, "gameHandlesBackButton", &ApiStatics::gameHandlesBackButton);
    publishEntry(*api, "__containerReady",
                 [](const ValueList& given) { containerReady(argumentAt(given, 0)); });
    publishEntry(*api, "__onContainerMessage", [](const ValueList& given) {
        onContainerMessage(argumentAt(given, 0).toText(), argumentAt(given, 1).asList());
    });
    publishEntry(*api, "__dispose", [](const ValueList&) { dispose(); });
    classes.defineClass(fullClassName, api);
}

QFGameAPI& QFGameAPI::create(Stage* stage, std::string gameId) {
    if (state().instance)
        throw Error("QFGameAPI Already Initialized.");
    state().instance = make<QFGameAPI>(Key{}, stage, std::move(gameId));
    state().config = make<ConfigAPI>();
    return *state().instance;
}

QFGameAPI& QFGameAPI::getInstance() {
    if (!state().instance)
        throw Error("QFGameAPI Not initialized; call create(Stage,gameId).");
    return *state().instance;
}

QFGameAPI::QFGameAPI(Key, Stage* stage, std::string gameId) : stage(stage), gameId(std::move(gameId)) {
    // Replaces whatever `platform` held before `create`, so the wrapper has to write the real name
    // after the instance exists.
    state().platform = "willBeSetAfterAPIReadyEvent";
}

std::string QFGameAPI::platform() {
    return std::string(state().platform.textView());
}

std::string QFGameAPI::playerName() {
    return std::string(state().playerName.textView());
}

const ConfigAPI& QFGameAPI::config() {
    // Throws without an instance; before `create` there is no config to dereference.
    getInstance();
    return *state().config;
}

Ref<DynamicObject> QFGameAPI::wrapperAPI() {
    return DynamicObject::from(state().wrapperAPI);
}

void QFGameAPI::setGameHandlesBackButton(bool handles) {
    state().gameHandlesBackButton = handles;
}

void QFGameAPI::gameReady() {
    QFGameAPI& api = getInstance();
    // The flag is set before the handshake, and a second call finds it true and returns, so
    // repeated calls do not repeat the handshake.
    if (std::exchange(state().isGameReady, true))
        return;
    // If the wrapper came first, its `containerReady` found `isGameReady` false and left the
    // handshake to this call. Otherwise `containerReady` completes it later.
    if (state().isContainerReady)
        api.completeHandshake();
}

bool QFGameAPI::isContainerReady() const {
    return state().isContainerReady;
}

void QFGameAPI::containerReady(const Value& callback) {
    // Stored before the handshake starts, because listeners may send commands at once and those go
    // through this callback.
    state().containerCallback = callback;
    state().isContainerReady = true;
    if (state().isGameReady)
        getInstance().completeHandshake();
}

void QFGameAPI::completeHandshake() {
    // A listener may quit the game, which drops this instance.
    const EventScope event;
    // The game's listeners run before the wrapper receives "qfGameReady", so commands they send
    // arrive ahead of it.
    dispatchEvent(QFGameEvent::CONTAINER_READY);
    // Without this test `send` would throw from `getInstance` after a listener had quit the game.
    if (state().instance)
        send("qfGameReady");
}

ListenerId QFGameAPI::addEventListener(Owner& owner, std::string_view type, Listener listener, int priority) {
    QFGameAPI& api = getInstance();
    const std::string name(type);
    // Counts up from 1 across all event types, so an id is not reused within one instance, even
    // after a removal.
    const ListenerId id{++api.listenersAdded};
    api.activeListeners.push_back(
        {name, id, api.listeners[name].connect(owner, std::move(listener), priority)});
    return id;
}

void QFGameAPI::removeEventListener(std::string_view type, ListenerId listener) {
    // The connection is ended first, because erasing the record discards the handle needed to end
    // it. A type and id that match no record change nothing.
    removeSuperListener(type, listener);
    std::erase_if(activeListeners, [&](const auto& record) { return record.equals(type, listener); });
}

void QFGameAPI::removeSuperListener(std::string_view type, ListenerId listener) {
    for (const ListenerContainer& record : activeListeners) {
        if (record.equals(type, listener))
            record.dispose();
    }
}

void QFGameAPI::dispatchEvent(std::string_view type) {
    // Looks up without inserting, so an event that nobody has listened for does nothing and leaves
    // no empty signal behind.
    if (const auto found = listeners.find(type); found != listeners.end())
        found->second.emit(QFGameEvent(type));
}

void QFGameAPI::onContainerMessage(const std::string& message, const ValueList& arguments) {
    trace(fmt::format("on container message:{}/{}", message, arguments.size()));
    if (!state().isGameReady) {
        trace("container msg ignored, game not ready.");
        return;
    }
    // The arguments are not passed on; they are only counted in the trace above. A message that is
    // not in the table raises no event.
    const auto* known = std::ranges::find(messageEvents, message, &MessageEvent::message);
    if (known != std::end(messageEvents))
        getInstance().dispatchEvent(known->eventType);
}

void QFGameAPI::dispose() {
    // Taking the reference out makes the API count as shut down at once, while the local one keeps
    // the object alive until its listeners have ended, newest first. With no instance the loop
    // does not run.
    const Ref<QFGameAPI> api = std::move(state().instance);
    for (; api && !api->activeListeners.empty(); api->activeListeners.pop_back())
        api->activeListeners.back().dispose();
}

void QFGameAPI::send(const std::string& command, ValueList arguments) {
    containerDispatch(command, getInstance().gameId, std::move(arguments));
}

void QFGameAPI::containerDispatch(const std::string& command, const std::string& gameId,
                                  ValueList arguments) {
    if (!state().isContainerReady)
        throw Error("API not ready; wait for QFGameEvent.CONTAINER_READY.");
    trace("**dispatch internal:" + command);
    // A local copy, so the call in progress does not depend on the stored callback staying the
    // same. The callback gets three values: `showAd(10, 20)` arrives as "qfShowAd", the game id
    // and the list 10, 20.
    const Value callback = state().containerCallback;
    callback.call({command, gameId, std::move(arguments)});
}

Value QFGameAPI::apiCall(const std::string& name, const ValueList& arguments) {
    getInstance();
    const auto host = wrapperAPI();
    if (!host || !host->has(name))
        return nullptr;
    try {
        return host->call(name, arguments);
    } catch (const std::exception& error) {
        // Dispatched directly because `send` needs an instance, which the failed call may have
        // dropped. "failed" takes the place of the game id. This still throws if the wrapper has
        // set its host object but has not yet called `containerReady`.
        containerDispatch("qfLog", "failed",
                          {fmt::format("failed api call of:{} message:{} error id:{}", name, error.what(),
                                       errorIdOf(error))});
        return nullptr;
    }
}

} // namespace qfgameapi
