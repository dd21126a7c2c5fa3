/*
 * Exercises both sides of the game's interface: the static calls a game makes, and the methods a
 * wrapper reaches by name on the same object. Commands go out through a function handed over in
 * the container's handshake, and messages come back once the game has declared itself ready. The
 * fixture writes both directions into one list, so tests can check what was passed on, what was
 * dropped and in which order. Each test chooses how far the handshake goes before it makes its
 * calls.
 */
#include "qfgameapi/QFGameAPI.h"

#include "platform/base/Error.h"
#include "platform/modules/ClassRegistry.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace qfgameapi {
namespace {

using namespace platform;
using namespace testing;
using platform::Ref;
using platform::Value;

/// Plays the wrapper's side by name, and writes down in order what either side hears.
class GameApi : public Test {
protected:
    // The object is looked up by its class name, as a wrapper would do it, so calls through `api`
    // also test the names under which methods are registered.
    GameApi() {
        ClassRegistry classes;
        QFGameAPI::registerClass(classes);
        api = classes.findClass("com.quillfen.qfgameapi.QFGameAPI");
        QFGameAPI::create(&app.stage(), "game");
    }

    ListenerId listen(std::string_view type) {
        return QFGameAPI::addEventListener(app.owner(), type,
                                           [this](const QFGameEvent& event) { heard.push_back(event.type); });
    }

    // The recorder stands in for the wrapper's command function, so each command sent afterwards
    // ends up in `heard`.
    void containerReady() { api->call("__containerReady", {recorder("")}); }

    // A list turns into text joined by commas, so a command and its arguments become one line such
    // as "qfReceiveStat,game,time,3,true,max". The answer is the number 1, which some tests rely
    // on.
    Value recorder(const std::string& heading) {
        return bindFunction(app.owner(), [this, heading](const ValueList& arguments) {
            heard.push_back(heading + Value(arguments).toText());
            return Value(1);
        });
    }

    void message(const char* text) { api->call("__onContainerMessage", {text, ValueList{0}}); }

    support::Harness app;
    Ref<DynamicObject> api;
    std::vector<std::string> heard;
};

auto failsWith(const char* part) {
    return ThrowsMessage<Error>(HasSubstr(part));
}

TEST_F(GameApi, CommandsFailUntilTheWrappersHalfCompletesTheHandshake) {
    listen(QFGameEvent::CONTAINER_READY);
    // This call comes before the container is ready and leaves nothing in the list. It has to be
    // repeated after the handshake for the command to go out.
    QFGameAPI::gameReady();
    EXPECT_THAT([] { QFGameAPI::log("early"); }, failsWith("API not ready"));
    containerReady();
    QFGameAPI::gameReady();
    EXPECT_THAT(heard, ElementsAre("qfwContainerReady", "qfGameReady,game,"));
}

TEST_F(GameApi, MessagesAreDroppedUntilTheGamesHalfCompletesTheHandshake) {
    listen(QFGameEvent::CONTAINER_READY);
    listen(QFGameEvent::SETTING_PLATFORM);
    listen(QFGameEvent::SCORE_SUBMIT_SUCCESS);
    containerReady();
    // Sent before the game is ready, this message is lost and not kept for later, so the platform
    // is heard once in the end.
    message("qfSetPlatform");
    QFGameAPI::gameReady();
    // Only the first of these is passed on, under the event's own name "qfwSetPlatform". The other
    // two reach no listener, although both events have one.
    for (const char* text : {"qfSetPlatform", "qfScoreSubmitSuccess", "qfwContainerReady"})
        message(text);
    EXPECT_THAT(heard, ElementsAre("qfwContainerReady", "qfGameReady,game,", "qfwSetPlatform"));
}

TEST_F(GameApi, OnlyStatsOfAKnownTypeAreSent) {
    containerReady();
    EXPECT_THAT([] { QFGameAPI::getInstance().submitStat("time", 3, false, "sum"); },
                failsWith("Invalid stat type."));
    // The arguments left out are filled in as true and "max". The refused "sum" above sent
    // nothing.
    QFGameAPI::getInstance().submitStat("time", 3);
    EXPECT_THAT(heard, ElementsAre("qfReceiveStat,game,time,3,true,max"));
}

TEST_F(GameApi, CallsByNameGiveNothingWhereTheWrapperIsAbsentLacksThemOrFails) {
    // Without a wrapper this question is answered with false instead of an error.
    EXPECT_FALSE(QFGameAPI::isPackageInstalled("app"));

    const auto wrapper = make<DynamicObject>();
    wrapper->defineMethod(*wrapper, "hasAchievement",
                          [](const ValueList&) -> Value { throw Error("down", 7); });
    // Each recorder is captured by value with its own heading, because `name` is gone when the
    // method is called.
    for (const char* name : {"getFilePath", "coinsSpend"})
        wrapper->defineMethod(*wrapper, name,
                              [record = recorder(name + std::string(":"))](const ValueList& given) {
                                  return record.call(given);
                              });
    api->set("wrapperAPI", Value(wrapper));
    // Having the wrapper's object is not enough: its methods stay out of reach until the
    // handshake.
    EXPECT_THAT([] { QFGameAPI::hasAchievement("a"); }, failsWith("API not ready"));

    containerReady();
    EXPECT_FALSE(QFGameAPI::insights().isABLoaded("test"));
    // The wrapper's error does not reach the game. It becomes false, and its message and id are
    // sent as a log command.
    EXPECT_FALSE(QFGameAPI::hasAchievement("a"));
    // The wrapper answers with the number 1, which is not text and so gives no path.
    EXPECT_EQ(QFGameAPI::getFilePath("file"), std::nullopt);
    QFGameAPI::coins().spendCurrency("gold", 5, "hint", "button");
    EXPECT_THAT(heard, ElementsAre("qfLog,failed,failed api call of:hasAchievement message:down error id:7",
                                   "getFilePath:file", StartsWith("coinsSpend:gold,5,hint,button")));
}

TEST_F(GameApi, ListenersEndWhenRemovedAndTheInstanceWhenDisposed) {
    QFGameAPI::gameReady();
    QFGameAPI& instance = QFGameAPI::getInstance();
    // The argument is evaluated first, so each line adds a listener and removes it at once. One
    // entry stays in `activeListeners` after both, yet neither listener hears the message below.
    instance.removeEventListener(QFGameEvent::GAME_PAUSING, listen(QFGameEvent::GAME_PAUSING));
    instance.removeSuperListener(QFGameEvent::GAME_PAUSING, listen(QFGameEvent::GAME_PAUSING));
    EXPECT_THAT(instance.activeListeners, SizeIs(1));
    EXPECT_THAT([] { QFGameAPI::create(nullptr, "again"); }, failsWith("Already Initialized"));

    // This listener disposes of the instance in the middle of the dispatch. The one added after it
    // must then hear nothing, and later calls must find no instance.
    QFGameAPI::addEventListener(app.owner(), QFGameEvent::GAME_PAUSING,
                                [this](const QFGameEvent&) { api->call("__dispose"); });
    listen(QFGameEvent::GAME_PAUSING);
    message("qfwGamePausing");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT([] { QFGameAPI::showAchievements(); }, failsWith("Not initialized"));
}

} // namespace
} // namespace qfgameapi
