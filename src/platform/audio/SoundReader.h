#pragma once

#include "platform/audio/Sound.h"

#include <cstdint>
#include <span>

struct sf_private_tag;

namespace platform {

/// Decodes a sound piece by piece. The sound must outlive it.
class SoundReader {
public:
    /// Throws a `FileError` when the file is no mono or stereo sound.
    explicit SoundReader(const Sound& sound);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    double lengthMs() const { return 1000.0 * static_cast<double>(frames) / rate; }

    /// Whether the file ends well before the length that it claims. Moves the position.
    bool isCutOff();
    void seekMs(double position);
    /// Gives how many interleaved samples it has read; 0 at the end.
    std::size_t read(std::span<float> samples);

private:
    std::string_view bytes;
    std::int64_t offset = 0;
    sf_private_tag* file = nullptr;
    int channelCount = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

} // namespace platform
