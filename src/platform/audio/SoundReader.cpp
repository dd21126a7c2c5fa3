/*
 * Decodes a sound held in memory through libsndfile, whose virtual file callbacks read `bytes` and
 * move `offset`. The constructor opens the file and rejects what the players cannot handle, so the
 * other methods can rely on one or two channels and a positive length. Seeking and reading share
 * one position.
 */
#include "platform/audio/SoundReader.h"

#include "platform/base/Error.h"

#include <sndfile.h>

#include <algorithm>

namespace platform {
namespace {

/// The rate decides how much is decoded ahead.
constexpr int maxSampleRate = 384'000;

} // namespace

SoundReader::SoundReader(const Sound& sound) : bytes(sound.file()) {
    static constexpr auto self = [](void* reader) -> SoundReader& {
        return *static_cast<SoundReader*>(reader);
    };
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* reader) -> sf_count_t { return std::ssize(self(reader).bytes); };
    memory.tell = [](void* reader) -> sf_count_t { return self(reader).offset; };
    memory.seek = [](sf_count_t distance, int whence, void* reader) -> sf_count_t {
        const std::int64_t size = std::ssize(self(reader).bytes);
        const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self(reader).offset : size;
        // Keeps the offset within the file, which `copy` below needs, as it throws for a start
        // beyond the end. In 1000 bytes, moving 200 on from 900 is cut to 100 and lands on 1000.
        return self(reader).offset = base + std::clamp<std::int64_t>(distance, -base, size - base);
    };
    memory.read = [](void* target, sf_count_t wanted, void* reader) -> sf_count_t {
        const auto count = static_cast<sf_count_t>(
            self(reader).bytes.copy(static_cast<char*>(target), wanted, self(reader).offset));
        self(reader).offset += count;
        return count;
    };

    SF_INFO info{};
    // The library keeps `this` for its callbacks, so the reader must stay at the same address
    // while the file is open.
    file = sf_open_virtual(&memory, SFM_READ, &info, this);
    if (!file)
        throw FileError(sound.name(), "not a sound that can be played");
    if (info.channels > 2 || info.samplerate > maxSampleRate || info.frames <= 0 ||
        info.frames == SF_COUNT_MAX) {
        // The destructor does not run when a constructor throws, so the file has to be closed
        // here.
        sf_close(file);
        throw FileError(sound.name(), "not a whole mono or stereo sound");
    }
    channelCount = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

SoundReader::~SoundReader() {
    sf_close(file);
}

bool SoundReader::isCutOff() {
    // Some files give only an estimate of their length.
    constexpr double surelyInside = 0.9;
    // With 1000 frames claimed, frame 900 must be reachable and readable. An estimate that is
    // slightly too long still passes.
    const auto probe = static_cast<sf_count_t>(static_cast<double>(frames) * surelyInside);
    // Two floats are enough for one frame, since the constructor admits at most two channels.
    float frame[2];
    return sf_seek(file, probe, SEEK_SET) != probe || sf_readf_float(file, frame, 1) != 1;
}

void SoundReader::seekMs(double position) {
    sf_seek(file, static_cast<sf_count_t>(position * rate / 1000), SEEK_SET);
}

std::size_t SoundReader::read(std::span<float> samples) {
    // The count is in samples, not frames, so the span's size should be a multiple of the channel
    // count. A negative result is given as 0, which callers take as the end.
    return std::max<sf_count_t>(0, sf_read_float(file, samples.data(), std::ssize(samples)));
}

} // namespace platform
