#pragma once

#include "platform/base/XmlElement.h"

#include <functional>

// The way from level to level, and the two ends of a game.
namespace games {

/// Counts `currentLevel` as reached, shows its number and saves.
void recordLevelStart();

/// Plays the page turn and lets the wrapper show an advert. It comes before `advanceLevel`, because the
/// finished level's number decides about the advert.
void announceLevelDone();

void winGame();
void loseGame();

/// Runs the finished level's `onCompleteAction` if it has one. Otherwise shows the next level in the same
/// menu, or after the last level calls `win`.
void advanceLevel(const std::function<void()>& win = winGame);
/// The same for a game that keeps its own `level` records and names its own menu.
void advanceFrom(const platform::XmlElement& record, const std::string& menu,
                 const std::function<void()>& win = winGame);

/// What a win and a loss do before they show their menu: silence, no game in progress, and a save.
void closeGame();

} // namespace games
