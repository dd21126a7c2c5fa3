/*
 * Keeps one `Variables` object and the phase of play in a single static state, and gives access to
 * them by name or as typed fields. `init` fills the variables from the configuration and the local
 * save and must run before the rest relies on them. The phase only rises, and it decides whether
 * leaving the app writes nothing, the variables alone, or also the place to continue from.
 */
#include "framework/GameState.h"

#include "framework/core/ActionManager.h"
#include "framework/core/LocalSave.h"
#include "framework/playerUnique/DataXML.h"

namespace framework {

using namespace platform;

struct GameState::State : Owner {
    Variables variables;
    PlayPhase phase = PlayPhase::Loading;
};

void GameState::init() {
    Owner& owner = statics<State>();
    ActionManager::registerAction(
        owner, "setVar", [](const std::string& name, const std::string& value) { set(name, value); });
    ActionManager::registerAction(owner, "toggleVar",
                                  [](const std::string& name) { set(name, !isOn(name)); });
    vars().gameName = DataXML::gameName();
    loadPreviousGame();
}

Variables& GameState::vars() {
    return statics<State>().variables;
}

void GameState::setAll(const XmlElement& list) {
    for (const XmlElement& variable : list.children("gameVar"))
        set(variable.attribute("varName"), variable.attribute("varValue"));
}

std::string GameState::text(std::string_view name) {
    const Value value = get(name);
    return value.isAbsent() ? "null" : value.toText();
}

bool GameState::isOn(std::string_view name) {
    const Value value = get(name);
    // Accepts a flag as text and as a number, so "toggleVar" turns "true" or 1 into false, and
    // another text such as "yes" into true.
    return value.textView() == "true" || value.toNumber() == 1;
}

bool GameState::equals(std::string_view name, std::string_view expected) {
    const Value value = get(name);
    if (value.isAbsent())
        return false;
    return value.isText() ? value.textView() == expected : value.toNumber() == parseNumber(expected);
}

void GameState::loadPreviousGame() {
    LocalSave(vars()).read();
}

void GameState::saveProgress() {
    // A save made on request counts as having shown a level, so a later `saveOnLeaving` updates
    // the place to continue from as well.
    reachPhase(PlayPhase::LevelShown);
    Variables& variables = vars();
    variables.savedLevel = variables.currentLevel;
    variables.savedHints = variables.hintsLeft;
    LocalSave(variables).write(LocalSave::Place::Replace);
}

void GameState::saveOnLeaving() {
    const PlayPhase phase = statics<State>().phase;
    if (phase == PlayPhase::LevelShown)
        saveProgress();
    else if (phase == PlayPhase::Menus)
        LocalSave(vars()).write(LocalSave::Place::Keep);
}

void GameState::reachPhase(PlayPhase phase) {
    PlayPhase& reached = statics<State>().phase;
    reached = std::max(reached, phase);
}

} // namespace framework
