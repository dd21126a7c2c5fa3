#include "platform/audio/SoundChannel.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Sound, PlaysItsRoundsOnTheLoopsClock) {
    support::Harness harness;
    const auto sound = make<Sound>(support::soundFile(400), "bell");
    const SoundChannel channel = playSound(sound, {.startMs = 100, .plays = 3, .volume = 0.5});
    double endedAt = 0;
    channel.onComplete(harness.owner(), [&] { endedAt = nowMs(); });
    harness.advanceMs(350);
    EXPECT_EQ(channel.positionMs(), 50);
    setMasterVolume(0.5);
    EXPECT_EQ(harness.sounds.at(0).gain, 0.25);

    const SoundChannel stopped = playSound(sound, {.plays = PlayOptions::forever});
    stopped.onComplete(harness.owner(), [] { FAIL(); });
    harness.advanceMs(1000);
    stopped.stop();
    harness.advanceMs(1000);
    EXPECT_EQ(endedAt, 1100);
    EXPECT_EQ(stopped.positionMs(), 200);
    EXPECT_FALSE(harness.sounds.at(0).playing || harness.sounds.at(1).playing);
    EXPECT_EQ(harness.taskCount(), 0u);
}

TEST(Sound, AFileThatIsNoSoundIsNamedAndStaysSilent) {
    support::Harness harness;
    for (const Bytes& file : {Bytes(), support::pngFile(4, 4), support::soundFile(400).substr(0, 30)}) {
        EXPECT_FALSE(playSound(make<Sound>(file, "bad.mp3")).playing());
        EXPECT_THAT(harness.takeProblems(), testing::ElementsAre(testing::StartsWith("bad.mp3: ")));
    }
}

} // namespace
} // namespace platform
