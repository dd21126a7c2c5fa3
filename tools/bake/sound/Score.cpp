/*
 * Reads a score into voices and timed notes. Beats become seconds here, so that nothing later
 * needs the tempo. Each phrase belongs to the voice added last and is read word by word, with a
 * running position in beats. Mistakes are reported at the element that holds them.
 */
#include "bake/sound/Score.h"

#include "bake/source/Formula.h"

#include <algorithm>
#include <regex>

namespace bake {

namespace {

constexpr int highestMidiValue = 127;
constexpr int semitonesPerOctave = 12;
constexpr double secondsPerMinute = 60;

int midiValue(const Element& element, const char* attribute, double fallback) {
    const double value = element.number(attribute, fallback);
    // Tested before the fraction is dropped, so 127.5 fails instead of passing as 127.
    if (value < 0 || value > highestMidiValue)
        element.fail(std::string("'") + attribute + "' must be from 0 to 127");
    return static_cast<int>(value);
}

/// "C4" is middle C, key 60.
int keyOf(const Element& phrase, const std::string& name) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, form))
        phrase.fail("\"" + name + "\" is not a note");
    // The position of the letter in this string is its distance from C in semitones: D is 2, E is
    // 4, F is 5, B is 11.
    const auto step = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    // "Eb4" gives (4 + 1) * 12 + 4 - 1 = 63, and 51 with a transposition of -12.
    const int key = (std::stoi(parts[3]) + 1) * semitonesPerOctave + step + accidental +
                    static_cast<int>(phrase.number("transpose", 0));
    if (key < 0 || key > highestMidiValue)
        phrase.fail("\"" + name + "\" is transposed out of range");
    return key;
}

// Takes "2", "0.5" and ".5", but no sign, so the position in a phrase never moves backwards.
double beatsOf(const Element& phrase, const std::string& text) {
    static const std::regex form(R"(\d*\.?\d+)");
    if (!std::regex_match(text, form))
        phrase.fail("\"" + text + "\" is not a number of beats");
    return std::stod(text);
}

} // namespace

Score::Score(const Element& score)
    : loops(score.text("loop", "false") == "true"), loudness(score.number("loudness", -17)) {
    // Without a tempo a beat lasts one second. At 120, 16 beats make a length of 8 seconds. The
    // length must be known before the phrases are read, as they check against it.
    const double secondsPerBeat = secondsPerMinute / score.number("tempo", secondsPerMinute);
    length = score.number("beats") * secondsPerBeat;
    for (const Element& voice : score.children("voice")) {
        // The voice goes in before its phrases, which take the last index as their own.
        voices.push_back({midiValue(voice, "instrument", 0), midiValue(voice, "volume", 100),
                          midiValue(voice, "pan", 64), midiValue(voice, "reverb", 50)});
        for (const Element& phrase : voice.children("notes"))
            readPhrase(phrase, secondsPerBeat);
    }
    if (notes.empty())
        score.fail("the score has no notes");
}

void Score::readPhrase(const Element& phrase, double secondsPerBeat) {
    const int voice = static_cast<int>(voices.size()) - 1;
    const int velocity = midiValue(phrase, "velocity", 80);
    const double ring = phrase.number("ring", 0);
    double beat = phrase.number("at", 0);
    // Stays in force until another word changes it: in "C4:2 E4 G4:1" the E also lasts two beats,
    // and the G starts at beat 4.
    double beats = 1;
    for (const std::string& word : split(phrase.node().child_value(), " |\t\n")) {
        const size_t colon = word.find(':');
        if (colon != word.npos)
            beats = beatsOf(phrase, word.substr(colon + 1));
        const double start = beat * secondsPerBeat;
        // Only the start is checked. A note may end after the score does; the performance cuts or
        // wraps what is left over.
        if (start < 0 || start >= length)
            phrase.fail("\"" + word + "\" lies outside the score");
        // The names in one word share start and duration and so form a chord, as in "C4+E4:2". The
        // ring lengthens the sound but not the step to the next word: a note of one beat at beat 2
        // with a ring of 0.5 ends at 3.5, while the next starts at 3.
        for (const std::string& name : split(word.substr(0, colon), "+-"))
            notes.push_back(
                {voice, keyOf(phrase, name), velocity, start, start + (beats + ring) * secondsPerBeat});
        beat += beats;
    }
}

} // namespace bake
