#pragma once

#include "platform/audio/Sound.h"
#include "platform/events/Schedule.h"

namespace platform {

class Playback;

struct PlayOptions {
    static constexpr int forever = -1;

    /// Where the first round starts; later ones start at the beginning.
    double startMs = 0;
    /// How many rounds; 0 counts as 1.
    int plays = 1;
    double volume = 1;
};

/// Controls one playing of a sound. Dropping it changes nothing, and an empty or finished one is harmless.
/// The timing is the event loop's, so it is the same with and without a sound device.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}

    bool playing() const;
    /// Within the current round; after the end or a stop, where that was.
    double positionMs() const;
    double volume() const;
    /// Kept between 0 and 1.
    void setVolume(double volume) const;
    void stop() const;
    /// Runs when the last round has played; not after a stop.
    void onComplete(Owner& owner, Task task) const;

private:
    std::shared_ptr<Playback> playback;
};

/// Plays until it ends, is stopped, or its module is unloaded. A file that is no sound is reported, and
/// gives a channel that is not playing.
SoundChannel playSound(const Ref<Sound>& sound, const PlayOptions& options = {});

/// Scales every sound of the current module.
void setMasterVolume(double volume);
double masterVolume();

} // namespace platform
