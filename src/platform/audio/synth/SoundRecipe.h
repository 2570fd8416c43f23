#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace platform::audio {

// How a sound is made: layered voices, each an oscillator shaped by its
// envelopes, filter and modulation, mixed and passed through the sound's
// echo and reverb. Music loops are written as tracks over a step grid and
// arrive here as one voice per note. Times are seconds, frequencies Hz.
struct SoundRecipe {
    static constexpr int kSampleRate = 22050;
    // What one descriptor may ask for; anything above is refused.
    static constexpr double kMaxLength = 30.0;
    static constexpr std::size_t kMaxVoices = 2048;
    // Seconds of all voices together: what rendering costs.
    static constexpr double kMaxVoiceSeconds = 600.0;

    enum class Wave { Sine, Square, Triangle, Saw, Noise, Pulse };
    enum class Curve { Linear, Exponential };
    enum class FilterKind { None, LowPass, HighPass, BandPass };

    struct Filter {
        FilterKind kind = FilterKind::None;
        double cutoff = 1000.0;
        double cutoffEnd = 1000.0;
        double resonance = 0.0;  // [0, 0.95]
    };

    struct Voice {
        Wave wave = Wave::Sine;
        double freq = 440.0;
        double freqEnd = 440.0;
        Curve pitchCurve = Curve::Linear;
        double duty = 0.5;  // square and pulse
        double start = 0.0;
        double gate = 0.1;  // how long the note is held; the release follows
        double attack = 0.005;
        double decay = 0.0;
        double sustain = 1.0;
        double release = 0.05;
        double volume = 0.5;
        Filter filter;
        // Phase modulation by a sine at freq * fmRatio, its depth sweeping
        // from fmIndex to fmIndexEnd.
        double fmRatio = 0.0;
        double fmIndex = 0.0;
        double fmIndexEnd = 0.0;
        double ringFreq = 0.0;  // 0: no ring modulation
        double vibratoRate = 0.0;
        double vibratoDepth = 0.0;  // semitones
        double drive = 0.0;         // [0, 1]: soft clipping before the volume
        std::uint32_t seed = 1;     // the noise generator's

        double End() const { return start + gate + release; }
    };

    struct Echo {
        double delay = 0.0;  // 0: none
        double feedback = 0.0;
        double mix = 0.0;
    };

    struct Reverb {
        double room = 0.0;  // 0: none; up to 1
        double mix = 0.0;
    };

    std::vector<Voice> voices;
    Echo echo;
    Reverb reverb;
    double volume = 1.0;
    double length = 0.0;  // seconds rendered; a loop's tails wrap onto its start
    bool loop = false;

    int SampleCount() const;
};

// Reads a sound descriptor (JSON). Three forms:
//  - a tone: {"wave", "freq", "freqEnd", "ms", "attackMs", "releaseMs", "volume"};
//  - a note loop: {"notes": ["C4", ...], "bpm", "wave", "loop"}, one eighth per note;
//  - a sound: {"voices": [...], "echo", "reverb", "volume", "length", "loop"},
//    or music: {"bpm", "bars", "beatsPerBar", "instruments", "tracks", ...}.
// Fails with a message naming the field at fault; `name` names the descriptor.
engine::Result<SoundRecipe> ParseSoundRecipe(std::string_view text, std::string_view name);

// The frequency of a note name ("A4" is 440 Hz; "C#3", "Eb5"); none for a
// name that is not a note.
std::optional<double> NoteFrequency(std::string_view note);

}  // namespace platform::audio
