/*
 * Holds interleaved samples and finishes them for use. Sound is appended through the pointer from
 * extending, then cut to length by wrapping or fading, scaled as a whole to its loudness, and
 * encoded through a temporary file. All times are turned into sample counts in one place, so the
 * cuts fall between whole frames.
 */
#include "bake/sound/Recording.h"

#include "bake/Owned.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bake {

namespace {

/// Leaves room for what MP3 coding adds to a peak.
constexpr double highestPeak = 0.75;
/// About the time over which the ear judges how loud a short sound is.
constexpr double momentSeconds = 0.1;
constexpr double fadedShare = 0.35;

size_t samplesIn(double seconds) {
    return std::lround(seconds * Recording::rate) * Recording::channels;
}

Bytes contentOf(std::FILE* file) {
    std::fseek(file, 0, SEEK_END);
    Bytes bytes(std::ftell(file), '\0');
    std::fseek(file, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

} // namespace

// Never shortens. If the time is already covered, the pointer is the end of the samples and
// nothing may be written there.
float* Recording::extendTo(double seconds) {
    const size_t before = samples.size();
    samples.resize(std::max(before, samplesIn(seconds)));
    return samples.data() + before;
}

void Recording::wrapAt(double seconds) {
    const size_t length = samplesIn(seconds);
    // The remainder lets a tail longer than the loop go round more than once: with a length of 4,
    // sample 9 lands on 1.
    for (size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

void Recording::fadeOutAt(double seconds) {
    samples.resize(samplesIn(seconds));
    const size_t faded = samplesIn(seconds * fadedShare);
    for (size_t fromEnd = 0; fromEnd < faded; ++fromEnd) {
        // Squared below, so the sound falls quickly and dies away gently: a quarter is left
        // halfway, and nothing at the last sample.
        const float gain = static_cast<float>(fromEnd) / static_cast<float>(faded);
        samples[samples.size() - 1 - fromEnd] *= gain * gain;
    }
}

// Slides a window over the samples, adding the square that enters and taking off the one that
// leaves, so the time does not grow with the window's width. The result is the root mean square of
// the strongest window. A sound shorter than the window is still divided by all of it, and so
// counts as quieter.
double Recording::loudestMoment() const {
    const size_t window = samplesIn(momentSeconds);
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double leaving = index >= window ? samples[index - window] : 0;
        energy += samples[index] * samples[index] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Recording::level(double decibels) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double peak = std::max(-lowest, highest);
    constexpr double inaudible = 1e-4;
    // Also keeps the divisions below away from zero.
    if (peak < inaudible)
        throw std::runtime_error("the sound is silent");
    // The smaller gain wins. For -20 decibels the target is 0.1; a loudest moment of 0.05 asks for
    // 2, but a peak of 0.5 allows only 1.5.
    const double gain = std::min(std::pow(10, decibels / 20) / loudestMoment(), highestPeak / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

Bytes Recording::toMp3() const {
    // The encoder goes back to note the exact length in the first frame, which a seamless loop depends on.
    const Owned<std::FILE, std::fclose> file(std::tmpfile());
    SF_INFO format{
        .samplerate = rate, .channels = channels, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    // The encoder is told not to close the descriptor, which belongs to the temporary file.
    Owned<SNDFILE, sf_close> encoder(file ? sf_open_fd(fileno(file.get()), SFM_WRITE, &format, SF_FALSE)
                                          : nullptr);
    if (!encoder || sf_writef_float(encoder.get(), samples.data(), frames()) != frames())
        throw std::runtime_error(std::string("cannot encode an MP3: ") + sf_strerror(encoder.get()));
    // Closing the encoder writes out what it still holds, so it must come before the file is read
    // back.
    encoder.reset();
    return contentOf(file.get());
}

} // namespace bake
