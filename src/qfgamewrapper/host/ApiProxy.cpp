/*
 * Reads and writes the game's API object by member name, testing with has for members that older
 * APIs may lack. introduce has to come before tellGameAPIReady, because the game wants the
 * platform, player name, wrapper and button flags once it hears that call. After that, notifyGame
 * carries events and dispose ends the connection.
 */
#include "qfgamewrapper/host/ApiProxy.h"

#include "qfgamewrapper/GameConfig.h"

namespace qfgamewrapper {

using namespace platform;

ApiProxy::ApiProxy(Ref<DynamicObject> apiClass, Value apiCallback)
    : apiClass(std::move(apiClass)), apiCallback(std::move(apiCallback)) {}

void ApiProxy::introduce(const std::string& platformName, const Ref<DynamicObject>& wrapperAPI,
                         const LogFunction& log) {
    setPlatform(platformName);
    apiClass->set("playerName", "Guest");
    if (apiClass->has("wrapperAPI"))
        apiClass->set("wrapperAPI", Value(wrapperAPI));
    else
        log("Outdated Client API used");
    configureButtons(log);
}

void ApiProxy::configureButtons(const LogFunction& log) {
    const auto config = apiClass->has("config") ? DynamicObject::from(apiClass->get("config")) : nullptr;
    if (!config) {
        log("This game is not using API v.2 or newer.  Configuration variables are not supported.");
        log("You may also get this error if you are not calling QFGAmeAPI.create within your games "
            "constructor class.");
        log("Please see documentation for example.");
        return;
    }
    // The defaults differ: quit and more-games buttons show unless the setting is "false",
    // leaderboard buttons only if it is "true". Another text, such as "yes", leaves the first two
    // on and the third off.
    config->set("showQuitButtons", !GameConfig::is("showQuitButtons", "false"));
    config->set("showMoreGamesButtons", !GameConfig::is("showMoreGamesButtons", "false"));
    config->set("showLeaderboardButtons", GameConfig::is("showLeaderboardButtons", "true"));
}

void ApiProxy::setPlatform(const std::string& platformName) {
    apiClass->set("platform", platformName);
}

void ApiProxy::tellGameAPIReady() {
    apiClass->call("__containerReady", {apiCallback});
}

void ApiProxy::notifyGame(std::string_view event) {
    apiClass->call("__onContainerMessage", {event, ValueList{0}});
}

void ApiProxy::dispose() {
    if (apiClass->has("__dispose"))
        apiClass->call("__dispose");
}

std::optional<bool> ApiProxy::gameHandlesBackButton() const {
    // An API without the flag differs from one that says false, so the caller has to handle three
    // outcomes.
    if (!apiClass->has("gameHandlesBackButton"))
        return std::nullopt;
    return apiClass->get("gameHandlesBackButton").toBoolean();
}

} // namespace qfgamewrapper
