/*
 * Plays sounds on the event loop's time, with the audio device as an optional follower.
 * `playSound` creates a `Playback` bound to the current code domain, starts it and lists it in
 * that domain's `Mixer`, whose volume scales each gain. One timer feeds the voice and another
 * calls `finish` when the rounds are over. Cancelling by any route ends in `release`, which
 * freezes the position and drops the voice.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/AudioDevice.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/events/Callback.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double feedIntervalMs = 100;

double clampVolume(double volume) {
    // NaN fails the comparison and becomes 0, like a negative volume.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

/// The sounds of one code domain.
struct Mixer {
    std::vector<std::shared_ptr<Playback>> playbacks;
    double volume = 1;
};

} // namespace

class Playback final : public Binding {
public:
    Playback(double lengthMs, const PlayOptions& options)
        : volume(clampVolume(options.volume)), lengthMs(lengthMs),
          startMs(options.startMs > 0 ? std::min(options.startMs, lengthMs) : 0),
          plays(options.plays == 0 ? 1 : options.plays) {}

    double volume;
    Callback<void()> onComplete;

    void start(const Ref<Sound>& sound) {
        voice = AudioDevice::current().start(sound, {startMs, plays, gain()});
        if (voice)
            everyMs(timers, feedIntervalMs, [this] { feed(); });
        // The start offset shortens the first round only: 2000 ms played twice from 500 ends after
        // 3500 ms. Negative `plays` sets no end timer.
        if (plays > 0)
            afterMs(timers, lengthMs * plays - startMs, [this] { finish(); });
    }

    bool playing() const { return active() && !endPosition; }
    double positionMs() const {
        // For a 2000 ms sound started at 500, 1800 ms later gives 2300 mod 2000 = 300, which lies
        // in the second round.
        return endPosition ? *endPosition : std::fmod(startMs + nowMs() - startedAtMs, lengthMs);
    }

    void applyGain() const {
        if (voice)
            voice->setGain(gain());
    }

private:
    double gain() const { return volume * domain().statics<Mixer>().volume; }

    void feed() {
        // After `finish` the voice is still fed until the speakers have had everything, and only
        // then is the binding cancelled. Without a voice it is cancelled at once.
        if (voice && !(endPosition && voice->drained()))
            voice->feed();
        else
            cancel();
    }

    void finish() {
        endPosition = lengthMs;
        // The callback is taken out before `feed`, which may cancel and so reach `release`, where
        // `onComplete` is cleared. Notifying last also leaves the state settled for whatever the
        // callback does.
        const Callback<void()> completion = std::exchange(onComplete, {});
        feed();
        completion.notifyOnce();
    }

    void release() override {
        // `positionMs` gives back an end position that is already set, so a sound that has
        // finished keeps its full length here.
        endPosition = positionMs();
        timers.cancelCallbacks();
        onComplete = {};
        voice.reset();
    }

    double lengthMs;
    double startMs;
    int plays;
    double startedAtMs = nowMs();
    std::optional<double> endPosition;
    std::unique_ptr<Voice> voice;
    Owner timers;
};

bool SoundChannel::playing() const {
    return playback && playback->playing();
}

double SoundChannel::positionMs() const {
    return playback ? playback->positionMs() : 0;
}

double SoundChannel::volume() const {
    return playback ? playback->volume : 0;
}

void SoundChannel::setVolume(double volume) const {
    if (playback) {
        playback->volume = clampVolume(volume);
        playback->applyGain();
    }
}

void SoundChannel::stop() const {
    Handle(playback).cancel();
}

void SoundChannel::onComplete(Owner& owner, Task task) const {
    // A sound that has ended or been stopped takes no callback, so a task given too late is
    // dropped rather than run.
    if (playing())
        playback->onComplete = {owner, std::move(task)};
}

SoundChannel playSound(const Ref<Sound>& sound, const PlayOptions& options) {
    if (!sound || CodeDomain::current().isClosed())
        return {};
    try {
        auto playback =
            Binding::create<Playback>(CodeDomain::current().callbacks(), sound->lengthMs(), options);
        playback->start(sound);
        auto& playbacks = statics<Mixer>().playbacks;
        // Ended playbacks are swept out only when another sound starts; until then they stay
        // listed.
        std::erase_if(playbacks, [](const auto& each) { return !each->active(); });
        return SoundChannel(playbacks.emplace_back(std::move(playback)));
    } catch (const FileError& error) {
        reportProblem(error.what());
        return {};
    }
}

void setMasterVolume(double volume) {
    statics<Mixer>().volume = clampVolume(volume);
    for (const auto& playback : statics<Mixer>().playbacks)
        playback->applyGain();
}

double masterVolume() {
    return statics<Mixer>().volume;
}

} // namespace platform
