/*
 * Plays the games through their buttons and objects, by touches alone. Steps wait for a condition
 * on the running game, then touch the middle of something on the stage; a wait that fails throws
 * with the current menu's name. A trip goes through enter, startLevel, any number of scorePoint
 * calls and leave, each relying on the screen where the one before it ended. Game variables are
 * read inside the code domain of the loaded game, since its statics live there.
 */
#include "app/support/Visitor.h"

#include "framework/GameState.h"
#include "games/common/SceneObject.h"
#include "games/mahjong/MahjongBoard.h"
#include "games/objectMemory/ObjectMemoryDisplay.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/events/EventScope.h"
#include "qfgamewrapper/host/LocalLoader.h"

namespace support {

using namespace platform;

namespace {

/// Long enough for a level's opening animations.
constexpr double settlingMs = 3000;

} // namespace

Visitor::Visitor(HarnessOptions options, const std::function<void(Visitor&)>& beforeStart)
    : WrapperHarness(std::move(options)) {
    // The harness is built by now and the launcher not yet started, so scripted replies are in
    // place when it asks.
    if (beforeStart)
        beforeStart(*this);
    startLauncher();
}

Ref<ModuleLoader> Visitor::gameLoader() const {
    for (const Ref<Node>& child : stage().children()) {
        // A loader without a domain is passed over, so no game counts as running until its domain
        // exists.
        if (auto loader = std::dynamic_pointer_cast<qfgamewrapper::LocalLoader>(child);
            loader && loader->domain())
            return loader;
    }
    return nullptr;
}

std::string Visitor::variable(const std::string& name) const {
    if (!isInGame())
        return {};
    const CodeDomain::Scope scope(*gameLoader()->domain());
    return framework::GameState::text(name);
}

void Visitor::inGame(const std::function<void()>& code) {
    if (!isInGame())
        throw Error("there is no game to run in");
    const EventScope event;
    const CodeDomain::Scope scope(*gameLoader()->domain());
    code();
}

void Visitor::await(const std::string& what, const std::function<bool()>& condition) {
    if (!runUntil(condition))
        throw Error("waited in vain for " + what + " in the menu " + variable("currentMenuName"));
}

Ref<Node> Visitor::button(std::string_view name) const {
    for (const Ref<Container>& node : findAll<Container>(stage())) {
        // The node must be what a tap at its middle would hit, or hold it. A covered node is
        // passed over in favour of a later one with the same name.
        if (node->name() == name && node->contains(*targetAt(node->globalBounds().center())))
            return node;
    }
    return nullptr;
}

void Visitor::pressButton(std::string_view name) {
    await("the button " + std::string(name), [&] { return button(name) != nullptr; });
    touch(button(name)->globalBounds().center());
}

void Visitor::touch(Point from, Point to) {
    // A window knows only whole pixels.
    const auto whole = [](Point point) { return Point{roundHalfUp(point.x), roundHalfUp(point.y)}; };
    if (beforeTouch)
        beforeTouch(whole(from), whole(to));
    from == to ? tap(whole(from)) : drag(whole(from), whole(to));
    advanceFrames(2);
}

void Visitor::enter(const std::string& game) {
    pressButton("btn_loadgame_" + game);
    await("the title", [this] { return variable("currentMenuName") == "root"; });
}

void Visitor::startLevel(const std::string& game) {
    pressButton("Continue");
    // Either the level is in play already, or a Search button stands before it and is pressed
    // first.
    await("a level", [this] { return button("pause") || button("Search"); });
    if (button("Search"))
        pressButton("Search");
    advanceMs(settlingMs);
    if (game == "memory") {
        pressButton("Ready!");
        advanceMs(settlingMs);
    }
}

void Visitor::makeRightMove(const std::string& game) {
    if (game == "mahjong") {
        // Searching for the pair must not use up chance, of which a window would know nothing.
        const auto tiles = findAll<games::MahjongBoard>(stage()).at(0)->placedTiles();
        std::map<decltype(games::MahjongTile::tileType), Point> freeTiles;
        for (const auto& tile : tiles) {
            const Point middle = tile->globalBounds().center();
            // A type that is already in the map has found its second free tile. With free tiles of
            // types 3, 5 and 3, the map refuses the third, so the first and third are touched.
            // Blocked tiles stay out of the map because they are tested for first.
            if (tile->availableToBeRemoved() && !freeTiles.try_emplace(tile->tileType, middle).second) {
                touch(freeTiles.at(tile->tileType));
                return touch(middle);
            }
        }
    } else if (game == "memory") {
        const auto spot = findAll<games::ObjectMemoryPlacementSpot>(stage()).at(0);
        // The spot's centre is in its parent's coordinates, so the parent converts it.
        touch(spot->correctItem->globalBounds().center(), spot->parent()->localToGlobal(spot->center()));
    } else {
        const auto objects = findAll<games::SceneObject>(stage());
        if (const auto sought = std::ranges::find_if(objects, [](const auto& each) { return each->active; });
            sought != objects.end())
            touch((*sought)->globalBounds().center());
    }
}

void Visitor::scorePoint(const std::string& game) {
    // Read before the move, as the touch itself runs frames in which points may arrive.
    const double before = parseNumber(variable("score"));
    makeRightMove(game);
    await("points", [&] { return parseNumber(variable("score")) > before; });
    advanceFrames(2);
}

void Visitor::returnToTitle() {
    constexpr int deepestMenu = 8;
    // In order of preference: the first of these that a tap would reach is pressed.
    constexpr std::array waysOut{"Menu", "back", "pause", "Search"};
    const auto wayOut = [&] {
        return std::ranges::find_if(waysOut, [this](const char* name) { return button(name) != nullptr; });
    };

    // The title is recognised at the start of a pass, so it has to be reached within seven
    // presses.
    for (int step = 0; step < deepestMenu; ++step) {
        await("the scene", [this] { return variable("loadingNextLevel") != "true"; });
        if (variable("currentMenuName") == "root")
            return;
        await("a way out", [&] { return wayOut() != waysOut.end(); });
        pressButton(*wayOut());
    }
    throw Error("the menu " + variable("currentMenuName") + " cannot be left");
}

void Visitor::forgetRecords() {
    sounds.clear();
    requests.clear();
    extensionCalls.clear();
    traceLines.clear();
    debugLog.clear();
}

void Visitor::leave() {
    returnToTitle();
    pressButton("close");
    await("the launcher", [this] { return !isInGame(); });
}

} // namespace support
