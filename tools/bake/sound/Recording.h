#pragma once

#include "bake/Files.h"

#include <vector>

namespace bake {

/// Stereo sound. Samples run from -1 to 1, left and right in turn.
class Recording {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    /// Adds silence up to that time, and gives the first new sample.
    float* extendTo(double seconds);
    int frames() const { return static_cast<int>(samples.size() / channels); }

    /// Cuts at that time and mixes the rest over the beginning, so that the end runs on into it.
    void wrapAt(double seconds);
    /// Cuts at that time, fading to silence before it.
    void fadeOutAt(double seconds);
    /// Brings the loudest moment to that level, or as near to it as can be without clipping. Throws for
    /// silence.
    void level(double decibels);

    Bytes toMp3() const;

private:
    double loudestMoment() const;

    std::vector<float> samples;
};

} // namespace bake
