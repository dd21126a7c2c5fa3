/*
 * Plays single sounds by sending actions, but reaches the loop directly through the sound manager.
 */
#include "games/common/Sounds.h"

#include "framework/SoundManager.h"
#include "framework/core/ActionManager.h"

#include <fmt/core.h>

namespace games {

using namespace framework;

namespace {

constexpr int foundSoundCount = 10;

} // namespace

void playSound(std::string_view name) {
    ActionManager::doAction(fmt::format("playSound,sounds/{}.mp3", name));
}

void playFoundSound(int step) {
    // Step 4 plays "foundObject4" and step 14 plays "foundObject10". There is no lower limit, so
    // steps must start at 1.
    playSound(fmt::format("foundObject{}", std::min(step, foundSoundCount)));
}

void stopLoopingSound() {
    // Does nothing while there is no sound manager.
    if (SoundManager* sounds = SoundManager::REFERENCE())
        sounds->stopLoop();
}

void setLoopPaused(bool paused) {
    if (SoundManager* sounds = SoundManager::REFERENCE())
        paused ? sounds->pauseLoop() : sounds->resumeLoop();
}

} // namespace games
