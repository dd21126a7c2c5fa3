/*
 * Renders a score with FluidSynth. The notes become key events sorted by time; the synthesiser is
 * run up to each event before the event is applied, so the position in the recording is the clock.
 * The raw recording is then wrapped or faded to the score's length, and only after that levelled,
 * since both steps change how loud it is.
 */
#include "bake/sound/Orchestra.h"

#include "bake/Owned.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

namespace bake {

namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// How long the last notes and the hall may ring after a loop's end, in seconds.
constexpr double ringingTime = 6;

// The controller numbers that MIDI assigns, passed on as they are.
enum Controller { Volume = 7, Pan = 10, Reverb = 91 };

/// A key going down, or coming up where the velocity is 0.
struct Event {
    // The order of the fields is the sorting order. At equal times velocity 0 comes first, so a
    // key that ends and starts again at 2.0 is released before it is struck; the other way round,
    // the new note would be cut off at once.
    double time;
    int velocity;
    int voice;
    int key;

    // The defaulted comparison trips a false "use nullptr" in clang-tidy 14.
    auto operator<=>(const Event&) const = default; // NOLINT(modernize-use-nullptr)
};

std::vector<Event> eventsOf(const Score& score) {
    std::vector<Event> events;
    for (const Score::Note& note : score.notes) {
        events.push_back({note.start, note.velocity, note.voice, note.key});
        events.push_back({note.end, 0, note.voice, note.key});
    }
    std::ranges::sort(events);
    return events;
}

Owned<fluid_settings_t, delete_fluid_settings> hallSettings() {
    Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
    // Must equal the recording's rate, or pitch and tempo would both shift.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Recording::rate);
    // Unpacking the whole sound font would take longer than all the playing.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    return settings;
}

// Gives each voice the channel of its own index. Events use a note's voice number as the channel,
// so the two must keep agreeing.
void seat(fluid_synth_t* synth, const std::vector<Score::Voice>& voices) {
    const int font = fluid_synth_sfload(synth, soundFont, 0);
    if (font == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot read ") + soundFont);
    for (int channel = 0; const Score::Voice& voice : voices) {
        if (fluid_synth_program_select(synth, channel, font, 0, voice.instrument) == FLUID_FAILED)
            throw std::runtime_error("the score has more voices than the synthesiser has channels");
        fluid_synth_cc(synth, channel, Volume, voice.volume);
        fluid_synth_cc(synth, channel, Pan, voice.pan);
        fluid_synth_cc(synth, channel, Reverb, voice.reverb);
        ++channel;
    }
}

// Appends sound up to the given time. The frame count has to be taken before extending, and the
// pointer is good only until the recording grows again. Events at the same moment, as in a chord,
// add no frames and skip the synthesiser.
void recordUntil(double seconds, fluid_synth_t* synth, Recording& recording) {
    const int before = recording.frames();
    float* into = recording.extendTo(seconds);
    // Left and right go into the same buffer, starting at 0 and 1 and stepping by 2, which
    // interleaves them.
    if (const int frames = recording.frames() - before; frames > 0)
        fluid_synth_write_float(synth, frames, into, 0, Recording::channels, into, 1, Recording::channels);
}

Recording play(const Score& score) {
    // FluidSynth sets up its tables on first use and shares samples between synthesisers.
    static std::mutex oneAtATime;
    // Taken before the settings and the synthesiser are made, so it is released only after both
    // are destroyed. The settings in turn outlive the synthesiser, which needs them.
    const std::scoped_lock lock(oneAtATime);
    const auto settings = hallSettings();
    const Owned<fluid_synth_t, delete_fluid_synth> synth(new_fluid_synth(settings.get()));
    seat(synth.get(), score.voices);
    Recording recording;
    for (const Event& event : eventsOf(score)) {
        recordUntil(event.time, synth.get(), recording);
        // A velocity of 0 releases the key.
        fluid_synth_noteon(synth.get(), event.voice, event.key, event.velocity);
    }
    // A loop of 20 seconds is recorded to 26, and the last 6 are mixed over its beginning
    // afterwards.
    recordUntil(score.length + (score.loops ? ringingTime : 0), synth.get(), recording);
    return recording;
}

} // namespace

Recording perform(const Score& score) {
    Recording recording = play(score);
    if (score.loops)
        recording.wrapAt(score.length);
    else
        recording.fadeOutAt(score.length);
    recording.level(score.loudness);
    return recording;
}

} // namespace bake
