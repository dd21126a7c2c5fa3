/*
 * Plays sounds through OpenAL by streaming. The device is opened by the first `start`, and each
 * voice then owns one source and a ring of five buffers that `feed` refills from its
 * `SoundReader`. A `DeviceRest` shared by the device and its voices counts the living voices and
 * pauses the hardware at zero. Without a context `start` gives null, which callers must take as
 * silent playback.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundReader.h"
#include "platform/base/NativeHandle.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

/// Pauses the device while no voice is alive, so that its mixing thread rests on silent screens.
class DeviceRest {
public:
    explicit DeviceRest(ALCdevice* device) : device(device) {
        // Without the extension both pointers stay null, and the voice count then has no effect on
        // the device.
        if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
            pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
            resume =
                reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        }
    }

    void voiceStarted() {
        if (voices++ == 0 && device && resume)
            resume(device);
    }
    void voiceEnded() {
        if (--voices == 0 && device && pause)
            pause(device);
    }
    // Voices share this object and may outlive the device. Clearing the pointer keeps the last of
    // them from pausing a device that has been closed.
    void deviceClosed() { device = nullptr; }

private:
    ALCdevice* device;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
    int voices = 0;
};

/// Decodes a little ahead of the speakers, so that even the music takes next to no memory.
class StreamingVoice final : public Voice {
public:
    StreamingVoice(const Ref<Sound>& sound, const PlayOptions& options, std::shared_ptr<DeviceRest> rest)
        : sound(sound), reader(*sound), roundsLeft(options.plays), rest(std::move(rest)) {
        this->rest->voiceStarted();
        alGenSources(1, &source);
        alGenBuffers(buffers.size(), buffers.data());
        // All buffers start out idle, so the first `feed` fills as many as the sound can and
        // starts the source.
        idle.assign(buffers.begin(), buffers.end());
        if (options.startMs > 0)
            reader.seekMs(options.startMs);
        setGain(options.volume);
        feed();
    }

    ~StreamingVoice() override {
        alDeleteSources(1, &source);
        alDeleteBuffers(buffers.size(), buffers.data());
        rest->voiceEnded();
    }

    void setGain(double gain) override { alSourcef(source, AL_GAIN, static_cast<float>(gain)); }

    void feed() override {
        // Each buffer that has been played is unqueued straight into a new slot of `idle`, ready
        // for refilling.
        for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
        // The buffer leaves `idle` only once it is queued. At the end of the sound `queue` gives
        // false and the buffer stays for later calls.
        while (!idle.empty() && queue(idle.back()))
            idle.pop_back();
        // A source that has run dry, after a stall, needs starting again.
        if (query(AL_SOURCE_STATE) != AL_PLAYING && query(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(source);
    }

    // This is also true of a source that has run dry in a stall, so it means the end only once the
    // sound's time is up. `Playback::feed` checks that first.
    bool drained() const override { return query(AL_SOURCE_STATE) != AL_PLAYING; }

private:
    static constexpr int buffersPerSecond = 5;

    ALint query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source, what, &value);
        return value;
    }

    std::size_t decode(std::span<float> samples) {
        if (roundsLeft == 0)
            return 0;
        // A round ends when the reader gives nothing. With two plays, the first end lowers
        // `roundsLeft` to 1 and rewinds; the second lowers it to 0, and every later call returns
        // at the top. A negative count is never lowered, so it rewinds for ever.
        if (const std::size_t count = reader.read(samples))
            return count;
        if (roundsLeft > 0 && --roundsLeft == 0)
            return 0;
        reader.seekMs(0);
        return reader.read(samples);
    }

    bool queue(ALuint buffer) {
        // Room for a fifth of a second in whole frames: 44100 Hz stereo gives (8820 + 1) * 2 =
        // 17642 samples. Five such buffers hold about a second, well beyond the 100 ms between
        // feeds.
        std::vector<float> samples(std::size_t(reader.sampleRate() / buffersPerSecond + 1) *
                                   reader.channels());
        // A buffer takes as many rounds as fit, or a short loop would run dry between two feeds.
        std::size_t count = 0;
        while (count < samples.size()) {
            const std::size_t more = decode(std::span(samples).subspan(count));
            if (more == 0)
                break;
            count += more;
        }
        if (count == 0)
            return false;
        // Only the decoded part is handed over, so the last buffer of a sound may be shorter than
        // the others.
        alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(count * sizeof(float)), reader.sampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
        return true;
    }

    Ref<Sound> sound;
    SoundReader reader;
    /// Negative for ever.
    int roundsLeft;
    ALuint source = 0;
    std::array<ALuint, 5> buffers{};
    std::vector<ALuint> idle;
    std::shared_ptr<DeviceRest> rest;
};

class OpenAlDevice final : public AudioDevice {
public:
    ~OpenAlDevice() override {
        // This must come before the members are destroyed, as voices that are still alive keep
        // `rest`.
        if (rest)
            rest->deviceClosed();
        if (context)
            alcMakeContextCurrent(nullptr);
    }

    std::unique_ptr<Voice> start(const Ref<Sound>& sound, const PlayOptions& options) override {
        // Opening is tried once. After a failure every later sound is silent too, without another
        // attempt.
        if (!std::exchange(tried, true))
            open();
        return context ? std::make_unique<StreamingVoice>(sound, options, rest) : nullptr;
    }

private:
    void open() {
        // A machine without a sound device is no error, and the library need not say otherwise.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        device.reset(alcOpenDevice(nullptr));
        if (device)
            context.reset(alcCreateContext(device.get(), nullptr));
        if (context) {
            alcMakeContextCurrent(context.get());
            rest = std::make_shared<DeviceRest>(device.get());
        }
    }

    bool tried = false;
    std::shared_ptr<DeviceRest> rest;
    // Members are destroyed in reverse order, so the context goes before the device it was created
    // on. Keep `context` declared after `device`.
    NativeHandle<ALCdevice, alcCloseDevice> device;
    NativeHandle<ALCcontext, alcDestroyContext> context;
};

} // namespace

std::unique_ptr<AudioDevice> makeSystemAudioDevice() {
    return std::make_unique<OpenAlDevice>();
}

} // namespace platform
