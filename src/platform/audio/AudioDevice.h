#pragma once

#include "platform/audio/SoundChannel.h"

namespace platform {

/// One sound on its way to the speakers. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setGain(double gain) = 0;
    /// Called several times a second, so that the voice can decode ahead.
    virtual void feed() = 0;
    /// Whether the speakers have had all of it; they run a little behind the clock.
    virtual bool drained() const = 0;
};

/// The back-end of sound. There is one at a time.
class AudioDevice {
public:
    AudioDevice();
    virtual ~AudioDevice();

    static AudioDevice& current();

    /// `options.volume` is the gain to start with. Null plays the sound silently.
    virtual std::unique_ptr<Voice> start(const Ref<Sound>& sound, const PlayOptions& options) = 0;
};

/// Plays through OpenAL, which it opens on first use; silent on a machine without a sound device.
std::unique_ptr<AudioDevice> makeSystemAudioDevice();

} // namespace platform
