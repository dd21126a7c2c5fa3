#pragma once

#include <string_view>

namespace games {

/// Plays the asset "sounds/NAME.mp3" once.
void playSound(std::string_view name);
/// One of the series that rises in pitch from step 1. Steps past its end give the last.
void playFoundSound(int step);
/// Stops the loop channel, which is where the clock's warning plays.
void stopLoopingSound();
/// While it is paused, the loop plays on unheard.
void setLoopPaused(bool paused);

} // namespace games
