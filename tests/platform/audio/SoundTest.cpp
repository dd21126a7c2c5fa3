/*
 * Plays sounds first against the harness's simulated clock and device, then through the real
 * system device. Test files are encoded on the spot with libsndfile, so their length and level are
 * known exactly. The simulated part checks positions, gains and completion in milliseconds; the
 * real part lets OpenAL Soft write what it plays into a WAV file, which is read back and measured.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundReader.h"
#include "platform/storage/Files.h"
#include "support/Fixtures.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sndfile.h>
#include <unistd.h>

namespace platform {
namespace {

/// A steady level, in a format of the sound library's.
Bytes encoded(int format, int sampleRate, std::size_t frames) {
    const support::TemporaryFolder folder;
    SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = format};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    const std::vector<float> samples(frames, 0.5F);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing completes the header and flushes the samples, so it has to precede the read. The
    // folder lives until the result has been read.
    sf_close(file);
    return readFile(folder / "sound");
}

constexpr int wave = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

TEST(Sound, PlaysItsRoundsOnTheLoopsClock) {
    support::Harness harness;
    const auto sound = make<Sound>(support::soundFile(400), "bell");
    const SoundChannel channel = playSound(sound, {.startMs = 100, .plays = 3, .volume = 0.5});
    double endedAt = 0;
    channel.onComplete(harness.owner(), [&] { endedAt = nowMs(); });
    harness.advanceMs(350);
    // The first round runs from 100 to 400 and takes 300 ms, so 350 ms in, the second round is at
    // 50: the start offset counts for the first round alone.
    EXPECT_EQ(channel.positionMs(), 50);
    setMasterVolume(0.5);
    // The master volume reaches a sound that is already playing: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(harness.sounds.at(0).gain, 0.25);

    const SoundChannel stopped = playSound(sound, {.plays = PlayOptions::forever});
    // Stopping a sound is not completing it, so this handler must stay silent.
    stopped.onComplete(harness.owner(), [] { FAIL(); });
    harness.advanceMs(1000);
    stopped.stop();
    harness.advanceMs(1000);
    // One shortened round and two full ones: 300 + 400 + 400 = 1100.
    EXPECT_EQ(endedAt, 1100);
    // After 1000 ms of 400 ms rounds the position is 200, and it stays there once stopped.
    EXPECT_EQ(stopped.positionMs(), 200);
    EXPECT_FALSE(harness.sounds.at(0).playing || harness.sounds.at(1).playing);
    EXPECT_EQ(harness.taskCount(), 0u);
}

TEST(Sound, AFileThatIsNoSoundIsNamedAndStaysSilent) {
    support::Harness harness;
    const Bytes mp3 = encoded(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 44100);
    EXPECT_TRUE(playSound(make<Sound>(mp3, "whole.mp3")).playing());
    // In turn: no bytes, a picture, a sound cut after 30 bytes, half an MP3, and a well-formed WAV
    // with an absurd sample rate. The matcher below wants exactly one problem for each.
    for (const Bytes& file : {Bytes(), support::pngFile(4, 4), support::soundFile(400).substr(0, 30),
                              mp3.substr(0, mp3.size() / 2), encoded(wave, 2'000'000'000, 10)}) {
        EXPECT_FALSE(playSound(make<Sound>(file, "bad.mp3")).playing());
        EXPECT_THAT(harness.takeProblems(), testing::ElementsAre(testing::StartsWith("bad.mp3: ")));
    }
}

TEST(Sound, TheSystemsDevicePlaysShortRoundsWithoutAGap) {
    const support::TemporaryFolder folder;
    writeFile(folder / "openal.conf", "drivers=wave\nfrequency=44100\nchannels=mono\nsample-type=float32\n"
                                      "[wave]\nfile=" +
                                          folder / "heard.wav");
    // OpenAL Soft reads its settings when it is first used, so both variables have to be set
    // before the device is made. ALSOFT_DRIVERS would override the drivers line of the file.
    setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    const auto domain = CodeDomain::create();
    const CodeDomain::Scope scope(*domain);
    {
        // The inner block destroys voice and device before heard.wav is read, so that the
        // recording is closed by then.
        const auto device = makeSystemAudioDevice();
        const auto voice =
            device->start(make<Sound>(encoded(wave, 44100, 200), "hum"), {.plays = 30, .volume = 0.5});
        ASSERT_TRUE(voice);
        while (!voice->drained())
            usleep(10'000);
    }
    const Sound heard(readFile(folder / "heard.wav"), "heard.wav");
    SoundReader reader(heard);
    std::vector<float> samples(std::size_t(reader.lengthMs() * 44.1));
    reader.read(samples);
    // 30 rounds of 200 frames make 6000 loud samples; losing a single round would already exceed
    // the tolerance of 100.
    EXPECT_NEAR(std::ranges::count_if(samples, [](float level) { return level > 0.1F; }), 30 * 200, 100);
    // A level of 0.5 at volume 0.5 gives 0.25. Two rounds overlapping would add up to 0.5 and fail
    // here.
    EXPECT_LT(std::ranges::max(samples), 0.3F);
}

} // namespace
} // namespace platform
