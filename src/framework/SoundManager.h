#pragma once

#include "framework/core/Referenced.h"
#include "platform/audio/SoundChannel.h"
#include "platform/tween/Tween.h"

namespace framework {

class GameState;

/// Plays the module's music, one loop, one sound that pauses with the game, and any number of effects. They
/// are named by their assets, and a name without a sound plays nothing. `musicOn` or `soundsOn` being
/// "false" keeps sounds from starting, but stops none.
class SoundManager : public platform::Object, public Referenced<SoundManager> {
public:
    enum class FadeIn { Yes, No };

    /// Registers the sound actions.
    SoundManager();

    void playSound(const std::string& name);

    void playSingleSound(const std::string& name);
    void stopSingleChannel() { singleSoundChannel.stop(); }
    void pauseSingleSound();
    /// From where it was last paused, unless it has played to its end.
    void resumeSingleSound();

    /// Starts the track `currentMusic` from its beginning, fading in to `musicVolume`.
    void playMusic();
    void playMusicAction(const std::string& name);
    void stopMusic() { musicChannel.stop(); }
    /// Starts the music if `currentMusic` names another track than the one last started.
    void checkMusic();
    void changeMusicVolume(double volume);
    /// Switches all of the module's sound off, or on again.
    void muteTest();

    /// Takes the place of the loop that is playing.
    void playLoop(const std::string& name, FadeIn fadeIn = FadeIn::Yes);
    /// A loop at full volume that counts as music; "none" stops it.
    void playSceneLoop(const std::string& name);
    void stopLoop() { loopChannel.stop(); }
    void stopSounds() { stopLoop(); }
    /// The loop plays on silently, and its fade-in waits.
    void pauseLoop();
    void resumeLoop();

    /// Stops the music and the loop, and keeps effects from starting.
    void suspendAudio();
    void resumeAudio();

    // These have no effect.
    void assignGameState(const GameState&) {}
    void stopAll() {}

private:
    bool effectsAllowed() const;
    void startSingleSound(double startMs);
    void startLoop(const std::string& name);
    void setLoopVolume(double volume);

    platform::SoundChannel musicChannel;
    platform::Tween musicFade;
    std::string currentMusic = "music";
    double musicVolume = 0;

    platform::SoundChannel loopChannel;
    platform::Tween loopFade;
    std::string sceneLoopName = "none";
    /// What it is heard at while it is not paused.
    double loopVolume = 0;
    bool loopPaused = false;

    platform::SoundChannel singleSoundChannel;
    platform::Ref<platform::Sound> singleSound;
    /// Milliseconds.
    double singleSoundIndex = 0;
    bool playingSingleSound = false;

    bool audioSuspended = false;
};

} // namespace framework
