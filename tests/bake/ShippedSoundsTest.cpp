/*
 * Unpacks MP3 files from baked packages and measures what a player would hear: loudness, how a
 * loop's ends meet, and pitch. Tests pass a file name to decode(), which copies the archive entry
 * into the scratch folder and returns one channel as floats. Pitch is judged by turning the starts
 * of two sounds into semitone strengths and finding the shift at which these overlap best.
 */
#include "Workshop.h"

#include "bake/sound/Recording.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>

namespace bake {
namespace {

constexpr const char* audioPackage = "wyrmhollow/audioEmbed.qfm";

class ShippedSounds : public Workshop {
protected:
    static Path module(const std::string& name) { return Path(BAKED_APPS) / "collection" / name; }

    /// The left channel, as the game's decoder gives it.
    std::vector<float> decode(const std::string& moduleName, const std::string& file) const {
        write("sound.mp3", entryOf(readFile(module(moduleName)), file));
        SF_INFO format{};
        const Owned<SNDFILE, sf_close> sound(sf_open((folder / "sound.mp3").c_str(), SFM_READ, &format));
        std::vector<float> left;
        // A frame holds one float per channel, so the array needs Recording::channels places. The
        // loop ends at the first read that yields no frame.
        for (float frame[Recording::channels]; sf_readf_float(sound.get(), frame, 1) == 1;)
            left.push_back(frame[0]);
        return left;
    }
};

float peakOf(std::span<const float> samples) {
    // max() compares magnitudes but returns the sample itself: -0.8 beats 0.5, and the outer abs()
    // makes it 0.8. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The strength of each semitone of five octaves, over the first quarter of a second.
std::vector<double> spectrumOf(const std::vector<float>& samples) {
    std::vector<double> strengths;
    for (int semitone = 0; semitone < 60; ++semitone) {
        // The phase step per sample: 220 Hz at semitone 0, 440 Hz at 12. Below, at() throws for a
        // sound shorter than a quarter of a second.
        const double turn = 2 * std::numbers::pi * 220 * std::exp2(semitone / 12.0) / Recording::rate;
        std::complex<double> sum;
        for (int index = 0; index < Recording::rate / 4; ++index)
            sum += std::polar(1.0, turn * index) * static_cast<double>(samples.at(index));
        strengths.push_back(std::abs(sum));
    }
    return strengths;
}

/// The shift of up to three semitones at which the two spectra match best.
int semitonesBetween(const std::vector<double>& from, const std::vector<double>& to) {
    // The margin keeps the shifted range inside `to`: it starts at 0 for -3 and ends at 60 for 3.
    // A peak at 20 in `from` and 22 in `to` matches best at shift 2, so a positive result means
    // that `to` is higher. The map sorts by match, which puts the best one last.
    constexpr int reach = 3;
    std::map<double, int> shiftsByMatch;
    for (int shift = -reach; shift <= reach; ++shift)
        shiftsByMatch[std::inner_product(from.begin() + reach, from.end() - reach, to.begin() + reach + shift,
                                         0.0)] = shift;
    return shiftsByMatch.rbegin()->second;
}

TEST_F(ShippedSounds, AreAudibleAndUnclippedAndEffectsEndInSilence) {
    for (const char* name : {audioPackage, "mahjong.qfm"}) {
        for (const std::string& file : valuesIn(module(name), "//asset/@file[contains(., '.mp3')]")) {
            const std::vector<float> samples = decode(name, file);
            EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(0.15), testing::Lt(0.9))) << file;
            if (file != "music.mp3" && file != "sounds/timeRunningOut.mp3") {
                EXPECT_LT(peakOf(std::span(samples).last(100)), 0.002) << file;
            }
        }
    }
}

TEST_F(ShippedSounds, LoopsKeepTheirBeatAndJoinWithoutAClick) {
    // 92.0 keeps the division in floating point: about 62.61 seconds, where integers would give
    // 62.
    const std::map<std::string, double> seconds{{"music.mp3", 96 * 60 / 92.0},
                                                {"sounds/timeRunningOut.mp3", 4}};
    for (const auto& [file, length] : seconds) {
        const std::vector<float> samples = decode(audioPackage, file);
        EXPECT_NEAR(samples.size(), length * Recording::rate, 1) << file;
        EXPECT_NEAR(samples.back(), samples.front(), 0.01) << file;
    }
}

TEST_F(ShippedSounds, NumberedSeriesRiseInPitch) {
    const auto expectRising = [&](const char* name, const char* series, int count) {
        const auto spectrum = [&](int step) {
            return spectrumOf(decode(name, fmt::format("sounds/{}{}.mp3", series, step)));
        };
        for (int step = 2; step <= count; ++step)
            EXPECT_GT(semitonesBetween(spectrum(step - 1), spectrum(step)), 0) << series << step;
    };
    expectRising(audioPackage, "foundObject", 10);
    expectRising("mahjong.qfm", "vellip_Right_Set", 6);
}

} // namespace
} // namespace bake
