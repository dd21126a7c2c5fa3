/*
 * Supplies a small game that is compiled into the test yet loaded by the wrapper like any other.
 * The constructor registers its code as a library, and moduleFile() names that library, so loading
 * the module ends in instantiate(). That shakes hands with the API and remembers the code domain,
 * which run() and call() enter again later.
 */
#include "qfgamewrapper/support/ProbeGame.h"

#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/display/Shape.h"
#include "platform/modules/GameLibraries.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

#include <fmt/core.h>

namespace support {

using namespace platform;

using qfgameapi::QFGameAPI;
using qfgameapi::QFGameEvent;

namespace {

// The types that instantiate() listens for; one that is left out here never reaches `events`.
constexpr std::string_view eventTypes[] = {
    QFGameEvent::CONTAINER_READY,     QFGameEvent::GAME_PAUSING,
    QFGameEvent::GAME_RESUMED,        QFGameEvent::GAME_QUITTING,
    QFGameEvent::MORE_GAMES_SHOWING,  QFGameEvent::MORE_GAMES_DISMISSED,
    QFGameEvent::SETTING_PLATFORM,    QFGameEvent::USER_PRESSED_BACK_BUTTON,
    QFGameEvent::PROFILE_CHANGED,     QFGameEvent::SCORE_SUBMIT_SUCCESS,
    QFGameEvent::SCORE_SUBMIT_FAILED,
};

} // namespace

// The registered functions keep `this`, so the probe must stay at its address for as long as the
// library can be loaded.
ProbeGame::ProbeGame() {
    GameLibraries::current().add("probe", [this](ClassRegistry& classes) {
        QFGameAPI::registerClass(classes);
        classes.defineMain("Probe", [this](const Ref<Module>&) { return instantiate(); });
    });
}

Bytes ProbeGame::moduleFile() {
    // `code` and `main` must match the names given to add() and defineMain() in the constructor.
    return support::moduleFile(fmt::format(
        R"(<module main="Probe" code="probe" width="600" height="1024" frameRate="{}"/>)", frameRate));
}

Ref<Node> ProbeGame::instantiate() {
    Stage& stage = Application::current().stage();
    const auto root = make<Container>();
    root->add<Shape>()->fillRect(Rect::of(stage.authoredSize()), color);
    // Only weak references are kept, so the probe does not hold an unloaded game alive. A new load
    // replaces both.
    main = root.get();
    domain = CodeDomain::current().weak_from_this();
    ++loads;

    QFGameAPI::create(&stage, gameId);
    for (const std::string_view type : eventTypes)
        QFGameAPI::addEventListener(*root, type,
                                    [this](const QFGameEvent& event) { events.push_back(event.type); });
    if (onCreate)
        onCreate(*root);
    // Comes last, so that the listeners and whatever onCreate set up are in place before the
    // wrapper hears that the game is ready.
    QFGameAPI::gameReady();
    return root;
}

bool ProbeGame::isRunning() const {
    return main && isShowing(*main);
}

void ProbeGame::run(const std::function<void()>& code) {
    // Locking keeps the domain alive while `code` runs, even if that code makes the wrapper unload
    // the game.
    const auto home = domain.lock();
    if (!home || home->isClosed())
        throw Error("the probe game is not loaded");
    // Scopes end in reverse order: the domain is left first, and then the event ends.
    const EventScope event;
    const CodeDomain::Scope scope(*home);
    code();
}

Value ProbeGame::call(const std::string& name, const ValueList& arguments) {
    Value result;
    run([&] { result = QFGameAPI::apiCall(name, arguments); });
    return result;
}

} // namespace support
