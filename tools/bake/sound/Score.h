#pragma once

#include "bake/source/Element.h"

namespace bake {

/// The notes of one sound, read from a <score> (see docs/content.md). Times are in seconds.
struct Score {
    struct Voice {
        /// A General MIDI program, counted from 0.
        int instrument;
        /// These three run from 0 to 127, as MIDI's controllers do.
        int volume;
        int pan;
        int reverb;
    };

    struct Note {
        int voice;
        int key;
        int velocity;
        double start;
        double end;
    };

    explicit Score(const Element& score);

    double length;
    /// What still rings at the end of a loop is heard over its beginning; any other sound fades out.
    bool loops;
    /// The level of the loudest moment, in decibels below full scale.
    double loudness;
    std::vector<Voice> voices;
    std::vector<Note> notes;

private:
    void readPhrase(const Element& phrase, double secondsPerBeat);
};

} // namespace bake
