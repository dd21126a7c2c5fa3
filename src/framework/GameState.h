#pragma once

#include "framework/core/Variables.h"

namespace platform {
class XmlElement;
}

namespace framework {

/// How far this run of the module has come, which decides what is worth saving.
enum class PlayPhase { Loading, Menus, LevelShown };

/// The module's one variable store, and its local save.
///
///     GameState::vars().score += 50;
///     if (GameState::vars().casualMode.isTrue())
///         GameState::set("timeDisplay", "");
class GameState {
public:
    /// Registers "setVar" and "toggleVar", takes the game's name from its configuration and reads the save.
    static void init();

    /// The declared variables, each under its type.
    static Variables& vars();

    // Any variable or free key by name. A write converts to a declared variable's type.
    static platform::Value get(std::string_view name) { return vars().get(name); }
    static void set(std::string_view name, const platform::Value& value) { vars().set(name, value); }
    /// Writes the `varValue` of each `gameVar` child of `list` under its `varName`.
    static void setAll(const platform::XmlElement& list);

    static bool hasValue(std::string_view name) { return !get(name).isAbsent(); }
    /// As action strings read it: "null" for no value, "NaN" for not-a-number.
    static std::string text(std::string_view name);
    /// Whether it holds exactly the text "true".
    static bool isTrue(std::string_view name) { return get(name).textView() == "true"; }
    /// Whether it is the text "true" or counts as the number 1.
    static bool isOn(std::string_view name);
    /// Compares with a text of a document. A text must be the same, a number must be what `expected` reads
    /// as, a flag counts as 1 or 0, and no value equals nothing.
    static bool equals(std::string_view name, std::string_view expected);

    static void loadPreviousGame();
    /// Saves everything, with `currentLevel` and `hintsLeft` as the place to continue from. A failure goes
    /// to standard error and leaves the previous save whole.
    static void saveProgress();
    /// For the moment at which the player leaves the app: nothing while the module is loading, and all but
    /// the place to continue from until a level has been shown.
    static void saveOnLeaving();
    /// The phase never goes back.
    static void reachPhase(PlayPhase phase);

private:
    struct State;
};

} // namespace framework
