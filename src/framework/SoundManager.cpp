/*
 * Plays loose effects, one effect that can be paused, the background music and a background loop.
 * The last three have a channel each, where a new sound takes the place of the old, while
 * `playSound` keeps no hold on what it starts. Fades run as tweened numbers whose value is passed
 * on to the channel and remembered, so a later change can go on from it. The variables `musicOn`
 * and `soundsOn` decide what may start, and `audioSuspended` holds back effects while the app is
 * in the background.
 */
#include "framework/SoundManager.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "framework/core/Utility.h"

namespace framework {

using namespace platform;

namespace {

constexpr double musicFadeSeconds = 1;
constexpr double loopFadeSeconds = 15;
constexpr double fadedInLoopVolume = 0.8;
constexpr double steadyLoopVolume = 0.2;

} // namespace

SoundManager::SoundManager() {
    setReference(*this);
    const auto on = [this](const char* name, auto handler) {
        ActionManager::registerAction(*this, name, handler);
    };
    on("playSound", [this](const std::string& name) { playSound(name); });
    on("playSoundSingleChannel", [this](const std::string& name) { playSingleSound(name); });
    on("stopSingleChannel", [this] { stopSingleChannel(); });
    on("playMusic", [this](const std::string& name) { playMusicAction(name); });
    on("resumeMusic", [this] { playMusic(); });
    on("stopMusic", [this] { stopMusic(); });
    on("muteTest", [this] { muteTest(); });
    on("stopSounds", [this] { stopSounds(); });
    on("pauseSingleSound", [this] { pauseSingleSound(); });
    on("resumeSingleSound", [this] { resumeSingleSound(); });
}

bool SoundManager::effectsAllowed() const {
    // Tests for false and not for "not true", so any other value of `soundsOn` lets effects
    // through.
    return !audioSuspended && !GameState::vars().soundsOn.isFalse();
}

void SoundManager::playSound(const std::string& name) {
    if (!effectsAllowed())
        return;
    if (const auto sound = AssetLibrary::getSoundAsset(Utility::replaceText(name)))
        platform::playSound(sound);
}

void SoundManager::playSingleSound(const std::string& name) {
    if (!effectsAllowed())
        return;
    singleSound = AssetLibrary::getSoundAsset(Utility::replaceText(name));
    if (!singleSound)
        return;
    // Cleared when the sound has played to its end, so that `resumeSingleSound` does not bring
    // back one that is over.
    playingSingleSound = true;
    startSingleSound(0);
}

void SoundManager::pauseSingleSound() {
    // Read before the channel is stopped, while it still has a position: a pause at 1200
    // milliseconds makes the resume start at 1200.
    singleSoundIndex = singleSoundChannel.positionMs();
    stopSingleChannel();
}

void SoundManager::resumeSingleSound() {
    if (playingSingleSound && singleSound)
        startSingleSound(singleSoundIndex);
}

void SoundManager::startSingleSound(double startMs) {
    stopSingleChannel();
    singleSoundChannel = platform::playSound(singleSound, {.startMs = startMs});
    singleSoundChannel.onComplete(*this, [this] { playingSingleSound = false; });
}

void SoundManager::playMusic() {
    const Variables& vars = GameState::vars();
    if (vars.musicOn.isFalse())
        return;
    // Comes before the lookup, so a track that cannot be found leaves silence and not the previous
    // music.
    stopMusic();
    currentMusic = vars.currentMusic.hasValue() ? vars.currentMusic.text() : "music";
    const auto track = AssetLibrary::getSoundAsset(currentMusic);
    if (!track)
        return;
    // The member holds the volume reached so far, the variable of the same name the target. The
    // track starts at 0 and fades up, to 0.5 for the text "0.5" and to 1 without a value.
    musicVolume = 0;
    musicChannel = platform::playSound(track, {.plays = PlayOptions::forever, .volume = musicVolume});
    changeMusicVolume(vars.musicVolume.hasValue() ? parseNumber(vars.musicVolume.text()) : 1);
}

void SoundManager::playMusicAction(const std::string& name) {
    GameState::vars().currentMusic = name;
    playMusic();
}

void SoundManager::checkMusic() {
    const TextVariable& wanted = GameState::vars().currentMusic;
    // Compared with the name last started, so repeated calls do not restart the same track.
    if (wanted.hasValue() && wanted != currentMusic)
        playMusic();
}

void SoundManager::changeMusicVolume(double volume) {
    // Two fades would set the volume against each other. The new one starts from the volume
    // reached, so a fade cut off at 0.4 goes on from 0.4 without a jump.
    musicFade.kill();
    musicFade = tweenNumber(*this, musicFadeSeconds, musicVolume, volume, [this](double reached) {
        musicVolume = reached;
        musicChannel.setVolume(reached);
    });
    // A game that pauses or ends its animations must not leave the music half faded in.
    musicFade.independent();
}

void SoundManager::muteTest() {
    // Any volume but 0 counts as sounding, so 0.5 goes to 0 and from there to 1.
    setMasterVolume(masterVolume() == 0 ? 1 : 0);
}

void SoundManager::playLoop(const std::string& name, FadeIn fadeIn) {
    if (GameState::vars().soundsOn.isFalse())
        return;
    startLoop(name);
    setLoopVolume(fadeIn == FadeIn::Yes ? 0 : steadyLoopVolume);
    if (fadeIn == FadeIn::Yes) {
        loopFade = tweenNumber(*this, loopFadeSeconds, 0, fadedInLoopVolume,
                               [this](double reached) { setLoopVolume(reached); });
    }
}

void SoundManager::playSceneLoop(const std::string& name) {
    const bool none = name == "none";
    // A scene's loop follows `musicOn`, whereas `playLoop` follows `soundsOn`. Asking for the same
    // name again changes nothing, so the loop is not cut between scenes that share it. A repeated
    // "none" still passes, and so can stop a loop that `playLoop` began.
    if (GameState::vars().musicOn.isFalse() || (name == sceneLoopName && !none))
        return;
    sceneLoopName = name;
    stopLoop();
    if (none)
        return;
    startLoop(name);
    setLoopVolume(1);
}

/// Silently, until the caller sets a volume.
void SoundManager::startLoop(const std::string& name) {
    // A fade still running from the last loop would go on setting the volume of the new one.
    loopFade.kill();
    loopPaused = false;
    if (const auto sound = AssetLibrary::getSoundAsset(name)) {
        stopLoop();
        loopChannel = platform::playSound(sound, {.plays = PlayOptions::forever, .volume = 0});
    }
}

void SoundManager::setLoopVolume(double volume) {
    // Remembered even during a pause: a volume of 0.5 set then stays unheard until `resumeLoop`
    // applies it.
    loopVolume = volume;
    loopChannel.setVolume(loopPaused ? 0 : volume);
}

void SoundManager::pauseLoop() {
    loopPaused = true;
    // The loop is silenced, not stopped, so it plays on unheard and comes back at a later point of
    // the sound.
    loopChannel.setVolume(0);
    loopFade.pause();
}

void SoundManager::resumeLoop() {
    loopPaused = false;
    loopChannel.setVolume(loopVolume);
    loopFade.resume();
}

void SoundManager::suspendAudio() {
    // Stopping alone is not enough, as effects asked for in the background would still be heard.
    audioSuspended = true;
    stopMusic();
    stopLoop();
}

void SoundManager::resumeAudio() {
    audioSuspended = false;
    if (GameState::vars().currentMusic.hasValue())
        playMusic();
}

} // namespace framework
