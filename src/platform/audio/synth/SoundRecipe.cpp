/*
 * Turns a JSON sound descriptor into a SoundRecipe: a flat list of voices plus the echo, reverb,
 * volume, loop flag and length. ParseSoundRecipe parses the text and picks a builder by the key it
 * finds at the top of the descriptor. The builder makes the voices, calls ReadEffects, works out a
 * natural length and ends in Finish; the effects must be read before the length, because
 * EffectTail is computed from them. One Reader goes along the whole path, and a bad field is
 * thrown from it and becomes a Failure in ParseSoundRecipe.
 */
#include "platform/audio/synth/SoundRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace platform::audio {
namespace {

using platform::json::Json;
using Recipe = SoundRecipe;

// 22050 / 2 = 11025 Hz, the highest number accepted as a pitch, filter cutoff or ring frequency.
constexpr double kNyquist = Recipe::kSampleRate / 2.0;
// A descriptor is a few kilobytes; these keep a hostile one small to build.
constexpr platform::json::ParseLimits kDescriptorLimits{4096, 4096};

// Fields are read through a reader that names the descriptor and the field
// in every failure; a failure is thrown and turned into the result's message.
class Reader {
public:
    // Holds only a view of the name, so the text behind it must outlive the reader.
    Reader(std::string_view name) : name_(name) {}

    // ParseSoundRecipe recognises these messages by their leading "Sound '", so the wording here
    // and the test there must change together.
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const {
        throw platform::Error(fmt::format("Sound '{0}': \"{1}\" {2}", name_, where, what));
    }

    // Accepts values from low to high, both included, and refuses others instead of clamping them.
    // The fallback is returned without a range check, so a caller that computes it has to check
    // the result itself, as Finish does.
    double Number(const Json& object, const char* key, double fallback, double low, double high) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number()) Fail(key, "is not a number");
        const double value = it->get<double>();
        // A NaN compares false with both bounds and would pass without the isfinite test.
        if (!std::isfinite(value) || value < low || value > high) {
            Fail(key, fmt::format("is {0}, outside [{1}, {2}]", value, low, high));
        }
        return value;
    }

    std::string Text(const Json& object, const char* key, std::string_view fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return std::string(fallback);
        if (!it->is_string()) Fail(key, "is not a text");
        return it->get<std::string>();
    }

    // Null means the key is absent, and callers then leave the recipe's defaults in place. The
    // pointer leads into the parsed tree, so it is good only while that tree lives.
    const Json* Object(const Json& object, const char* key) const {
        const auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_object()) Fail(key, "is not an object");
        return &*it;
    }

    // The one reader method without a fallback: the list is required. An empty list is accepted
    // here and left to the caller.
    const Json& List(const Json& object, const char* key) const {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_array()) Fail(key, "is missing or not a list");
        return *it;
    }

    // A frequency given as Hz or as a note name.
    double Pitch(const Json& object, const char* key, double fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (it->is_string()) {
            const auto note = NoteFrequency(it->get<std::string>());
            if (!note) Fail(key, fmt::format("'{0}' is not a note", it->get<std::string>()));
            return *note;
        }
        // Whatever is not a string must be a number; Number looks the key up again and refuses
        // other types.
        return Number(object, key, fallback, 0.0, kNyquist);
    }

private:
    std::string_view name_;
};

Recipe::Wave WaveOf(const Reader& reader, const std::string& name) {
    static const std::map<std::string, Recipe::Wave, std::less<>> kWaves{
        {"sine", Recipe::Wave::Sine},         {"square", Recipe::Wave::Square}, {"triangle", Recipe::Wave::Triangle},
        {"saw", Recipe::Wave::Saw},           {"noise", Recipe::Wave::Noise},   {"pulse", Recipe::Wave::Pulse}};
    const auto it = kWaves.find(name);
    // Fail never returns, so the iterator is known to be valid when it is dereferenced below.
    if (it == kWaves.end()) reader.Fail("wave", fmt::format("'{0}' is not sine, square, triangle, saw, noise or pulse", name));
    return it->second;
}

// The presence of a "filter" object is what switches filtering on: a voice without one keeps
// FilterKind::None, and no type name maps to None. An empty object gives a low-pass at 1000 Hz.
Recipe::Filter FilterOf(const Reader& reader, const Json& object) {
    static const std::map<std::string, Recipe::FilterKind, std::less<>> kKinds{
        {"lowpass", Recipe::FilterKind::LowPass}, {"highpass", Recipe::FilterKind::HighPass}, {"bandpass", Recipe::FilterKind::BandPass}};
    const std::string type = reader.Text(object, "type", "lowpass");
    const auto kind = kKinds.find(type);
    if (kind == kKinds.end()) reader.Fail("filter.type", fmt::format("'{0}' is not lowpass, highpass or bandpass", type));
    Recipe::Filter filter;
    filter.kind = kind->second;
    filter.cutoff = reader.Number(object, "cutoff", 1000.0, 10.0, kNyquist);
    // Without an end value the cutoff stands still. The lower bound of 10 Hz keeps both ends above
    // zero, which the synthesiser's exponential cutoff sweep needs.
    filter.cutoffEnd = reader.Number(object, "cutoffEnd", filter.cutoff, 10.0, kNyquist);
    // The synthesiser damps the filter by 2 - 2 * resonance, so the limit of 0.95 leaves a damping
    // of 0.1 instead of letting it reach zero.
    filter.resonance = reader.Number(object, "resonance", 0.0, 0.0, 0.95);
    return filter;
}

// Builds one voice for both the "voices" list and the instruments of a piece of music. Each field
// has its own fallback, so an empty object is a valid voice: a 440 Hz sine held for 0.1 s.
Recipe::Voice VoiceOf(const Reader& reader, const Json& object) {
    if (!object.is_object()) reader.Fail("voices", "holds a voice that is not an object");
    Recipe::Voice voice;
    voice.wave = WaveOf(reader, reader.Text(object, "wave", "sine"));
    // Noise has no pitch unless given one.
    voice.freq = reader.Pitch(object, "freq", voice.wave == Recipe::Wave::Noise ? 0.0 : 440.0);
    // Falls back to the start pitch just read, so a voice sweeps only when it is given a different
    // end.
    voice.freqEnd = reader.Pitch(object, "freqEnd", voice.freq);
    const std::string curve = reader.Text(object, "pitchCurve", "linear");
    if (curve != "linear" && curve != "exp") reader.Fail("pitchCurve", fmt::format("'{0}' is not linear or exp", curve));
    voice.pitchCurve = curve == "exp" ? Recipe::Curve::Exponential : Recipe::Curve::Linear;
    voice.duty = reader.Number(object, "duty", 0.5, 0.01, 0.99);
    voice.start = reader.Number(object, "start", 0.0, 0.0, Recipe::kMaxLength);
    // The descriptor's "length" is the held part only, and the release comes on top: 0.1 with a
    // release of 0.05 sounds for 0.15 s.
    voice.gate = reader.Number(object, "length", 0.1, 0.0, Recipe::kMaxLength);
    voice.attack = reader.Number(object, "attack", 0.005, 0.0, Recipe::kMaxLength);
    voice.decay = reader.Number(object, "decay", 0.0, 0.0, Recipe::kMaxLength);
    voice.sustain = reader.Number(object, "sustain", 1.0, 0.0, 1.0);
    voice.release = reader.Number(object, "release", 0.05, 0.0, Recipe::kMaxLength);
    voice.volume = reader.Number(object, "volume", 0.5, 0.0, 1.0);
    if (const Json* filter = reader.Object(object, "filter")) voice.filter = FilterOf(reader, *filter);
    // An empty "fm" object already modulates, with ratio and index 1. Without the object both
    // indexes stay 0, which is how the synthesiser knows to skip the modulation.
    if (const Json* fm = reader.Object(object, "fm")) {
        voice.fmRatio = reader.Number(*fm, "ratio", 1.0, 0.0, 32.0);
        voice.fmIndex = reader.Number(*fm, "index", 1.0, 0.0, 32.0);
        voice.fmIndexEnd = reader.Number(*fm, "indexEnd", voice.fmIndex, 0.0, 32.0);
    }
    voice.ringFreq = reader.Number(object, "ring", 0.0, 0.0, kNyquist);
    if (const Json* vibrato = reader.Object(object, "vibrato")) {
        voice.vibratoRate = reader.Number(*vibrato, "rate", 5.0, 0.0, 50.0);
        voice.vibratoDepth = reader.Number(*vibrato, "depth", 0.2, 0.0, 12.0);
    }
    voice.drive = reader.Number(object, "drive", 0.0, 0.0, 1.0);
    // The upper bound is the largest 32-bit unsigned value, since converting a larger double would
    // be undefined. A fraction is cut off.
    voice.seed = static_cast<std::uint32_t>(reader.Number(object, "seed", 1.0, 0.0, 4294967295.0));
    return voice;
}

// Reads the settings that apply to the whole sound. An "echo" or "reverb" object turns its effect
// on with audible defaults, while a mix of 0 or a room of 0 turns it off again. A missing "loop"
// is stored as false, so a builder with another default has to set it after this call.
void ReadEffects(const Reader& reader, const Json& root, Recipe& recipe) {
    if (const Json* echo = reader.Object(root, "echo")) {
        recipe.echo.delay = reader.Number(*echo, "delay", 0.2, 0.01, 2.0);
        recipe.echo.feedback = reader.Number(*echo, "feedback", 0.3, 0.0, 0.9);
        recipe.echo.mix = reader.Number(*echo, "mix", 0.3, 0.0, 1.0);
    }
    if (const Json* reverb = reader.Object(root, "reverb")) {
        recipe.reverb.room = reader.Number(*reverb, "room", 0.5, 0.0, 1.0);
        recipe.reverb.mix = reader.Number(*reverb, "mix", 0.25, 0.0, 1.0);
    }
    recipe.volume = reader.Number(root, "volume", 1.0, 0.0, 1.0);
    const auto loop = root.find("loop");
    if (loop != root.end() && !loop->is_boolean()) reader.Fail("loop", "is not true or false");
    recipe.loop = loop != root.end() && loop->get<bool>();
}

// How long the echo and reverb ring on after the last voice.
double EffectTail(const Recipe& recipe) {
    double tail = 0.0;
    if (recipe.echo.delay > 0.0 && recipe.echo.mix > 0.0) {
        // Until the repeats fall under a hundredth.
        const double repeats = recipe.echo.feedback > 0.0 ? std::ceil(std::log(0.01) / std::log(recipe.echo.feedback)) : 1.0;
        // With feedback 0.3, log(0.01) / log(0.3) is about 3.8, so 4 repeats; at a delay of 0.2 s
        // the tail is 0.8 s. Feedback 0.9 would need 44 repeats and is cut to 12. Zero feedback is
        // handled apart because its logarithm is not finite.
        tail = std::max(tail, recipe.echo.delay * std::min(repeats, 12.0));
    }
    // The tail is the longer of the two, not their sum. A room of 0.5 rings for 0.3 + 0.75 = 1.05
    // s.
    if (recipe.reverb.room > 0.0 && recipe.reverb.mix > 0.0) tail = std::max(tail, 0.3 + 1.5 * recipe.reverb.room);
    return tail;
}

// The last step of every builder: it checks the totals that no single field can show and settles
// the length. The voices must be complete by now. A "length" in the descriptor replaces
// naturalLength, whether it is shorter or longer.
void Finish(const Reader& reader, const Json& root, Recipe& recipe, double naturalLength) {
    if (recipe.voices.size() > Recipe::kMaxVoices) {
        reader.Fail("voices", fmt::format("make {0} voices, more than {1}", recipe.voices.size(), Recipe::kMaxVoices));
    }
    double voiceSeconds = 0.0;
    // Counts the time each voice sounds, not where it starts, so a late voice costs no more than
    // an early one.
    for (const auto& voice : recipe.voices) voiceSeconds += voice.gate + voice.release;
    if (voiceSeconds > Recipe::kMaxVoiceSeconds) {
        reader.Fail("voices", fmt::format("sound {0} s together, more than {1}", voiceSeconds, Recipe::kMaxVoiceSeconds));
    }
    recipe.length = reader.Number(root, "length", naturalLength, 0.001, Recipe::kMaxLength);
    // Number does not check its fallback, so a natural length is checked here. An empty note list
    // without effects comes to 0 s and is refused at this point, as is a tune that runs past the
    // maximum. Written as !(x > 0) the test catches a NaN too.
    if (!(recipe.length > 0.0) || recipe.length > Recipe::kMaxLength) {
        reader.Fail("voices", fmt::format("last {0} s, outside (0, {1}]", recipe.length, Recipe::kMaxLength));
    }
}

// {"wave", "freq", "freqEnd", "ms", "attackMs", "releaseMs", "volume"}: one
// sweep whose linear release ends with the sound.
Recipe ToneOf(const Reader& reader, const Json& root) {
    Recipe recipe;
    Recipe::Voice voice;
    voice.wave = WaveOf(reader, reader.Text(root, "wave", "sine"));
    voice.freq = reader.Pitch(root, "freq", voice.wave == Recipe::Wave::Noise ? 0.0 : 440.0);
    voice.freqEnd = reader.Pitch(root, "freqEnd", voice.freq);
    const double length = reader.Number(root, "ms", 100.0, 1.0, Recipe::kMaxLength * 1000.0) / 1000.0;
    // Attack and release are each cut to the tone's length, so the gate computed below cannot
    // become negative.
    voice.attack = std::min(reader.Number(root, "attackMs", 5.0, 0.0, Recipe::kMaxLength * 1000.0) / 1000.0, length);
    voice.release = std::min(reader.Number(root, "releaseMs", 40.0, 0.0, Recipe::kMaxLength * 1000.0) / 1000.0, length);
    // The release is taken out of the length instead of added to it. With the defaults, 100 ms and
    // a 40 ms release, the gate is 60 ms and the voice ends at exactly 100 ms.
    voice.gate = length - voice.release;
    voice.volume = reader.Number(root, "volume", 0.5, 0.0, 1.0);
    voice.seed = static_cast<std::uint32_t>(reader.Number(root, "seed", 1.0, 0.0, 4294967295.0));
    recipe.voices.push_back(voice);
    ReadEffects(reader, root, recipe);
    // ReadEffects has just read the same "volume" key as the volume of the whole sound. Without
    // this reset it would count twice, and 0.5 would come out as 0.25.
    recipe.volume = 1.0;
    Finish(reader, root, recipe, length + EffectTail(recipe));
    return recipe;
}

// {"notes", "bpm", "wave", "loop"}: one eighth note per name, "." a rest.
Recipe NoteLoopOf(const Reader& reader, const Json& root) {
    Recipe recipe;
    // An eighth note is half a beat, hence 30 and not 60 seconds over the tempo: 0.25 s at 120
    // bpm.
    const double step = 30.0 / reader.Number(root, "bpm", 120.0, 20.0, 400.0);
    const auto wave = WaveOf(reader, reader.Text(root, "wave", "triangle"));
    const Json& notes = reader.List(root, "notes");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (!notes[i].is_string()) reader.Fail("notes", "holds a note that is not a text");
        const std::string name = notes[i].get<std::string>();
        // A rest makes no voice but still takes its time, because each start is computed from the
        // index and not from the note before.
        if (name == ".") continue;
        const auto freq = NoteFrequency(name);
        if (!freq) reader.Fail("notes", fmt::format("'{0}' is not a note", name));
        Recipe::Voice voice;
        voice.wave = wave;
        voice.freq = voice.freqEnd = *freq;
        voice.start = step * static_cast<double>(i);
        voice.attack = 0.01;
        // Gate and release together fill the step, so a note has faded out just as the next
        // begins: 0.175 s and 0.075 s at 120 bpm.
        voice.gate = step * 0.7;
        voice.release = step * 0.3;
        voice.volume = reader.Number(root, "noteVolume", 0.35, 0.0, 1.0);
        recipe.voices.push_back(voice);
    }
    ReadEffects(reader, root, recipe);
    // A loop must last a whole number of steps or its repeat would come in off the beat, so it
    // gets no tail; the renderer wraps the tails onto its start.
    Finish(reader, root, recipe, step * static_cast<double>(notes.size()) + (recipe.loop ? 0.0 : EffectTail(recipe)));
    return recipe;
}

// An instrument: one voice or a list of layered voices. A layer that gives
// its own "length" (a drum hit) keeps it whatever the notes' lengths.
struct Layer {
    Recipe::Voice voice;
    bool ownLength = false;
};

std::vector<Layer> InstrumentOf(const Reader& reader, const Json& value) {
    std::vector<Layer> layers;
    // VoiceOf fills in a default gate, which hides whether "length" was given, so the key is
    // looked up again.
    const auto add = [&](const Json& layer) { layers.push_back({VoiceOf(reader, layer), layer.contains("length")}); };
    if (value.is_array()) {
        for (const Json& layer : value) add(layer);
    } else {
        add(value);
    }
    // Only an empty list gets here without layers; a value that is not a list goes to VoiceOf,
    // which refuses anything but an object.
    if (layers.empty()) reader.Fail("instruments", "hold an instrument without voices");
    return layers;
}

// Music: tracks over a grid of steps per bar, each pattern repeated over the
// bars. A token is a note ("C3"), a chord ("C3+E3+G3"), "x" (the
// instrument's own pitch: drums), "." (a rest) or "-" (the last note held).
Recipe MusicOf(const Reader& reader, const Json& root) {
    Recipe recipe;
    const double beat = 60.0 / reader.Number(root, "bpm", 120.0, 20.0, 400.0);
    // The casts drop fractions: 4.9 bars are 4. The lower bound of 1 keeps the count from becoming
    // zero.
    const int bars = static_cast<int>(reader.Number(root, "bars", 4.0, 1.0, 64.0));
    const int beatsPerBar = static_cast<int>(reader.Number(root, "beatsPerBar", 4.0, 1.0, 16.0));
    const double barLength = beat * beatsPerBar;

    const Json* instruments = reader.Object(root, "instruments");
    if (!instruments) reader.Fail("instruments", "are missing");
    std::map<std::string, std::vector<Layer>, std::less<>> byName;
    // Every instrument is read before the tracks, so a mistake is reported even in one that no
    // track plays.
    for (const auto& [name, value] : instruments->items()) byName.emplace(name, InstrumentOf(reader, value));

    for (const Json& track : reader.List(root, "tracks")) {
        if (!track.is_object()) reader.Fail("tracks", "hold a track that is not an object");
        const std::string name = reader.Text(track, "instrument", "");
        const auto instrument = byName.find(name);
        if (instrument == byName.end()) reader.Fail("tracks", fmt::format("name the unknown instrument '{0}'", name));
        const int grid = static_cast<int>(reader.Number(track, "grid", 8.0, 1.0, 64.0));
        // Each track divides the bar by its own grid, so tracks of 8 and 16 steps stay together.
        // At 120 bpm and 4 beats a bar is 2 s, and a grid of 8 gives steps of 0.25 s.
        const double stepLength = barLength / grid;
        const double trackVolume = reader.Number(track, "volume", 1.0, 0.0, 1.0);
        const double legato = reader.Number(track, "legato", 0.9, 0.05, 1.0);
        const Json& pattern = reader.List(track, "pattern");
        if (pattern.empty()) reader.Fail("pattern", "is empty");
        std::vector<std::string> tokens;
        for (const Json& token : pattern) {
            if (!token.is_string()) reader.Fail("pattern", "holds a step that is not a text");
            tokens.push_back(token.get<std::string>());
        }
        const int steps = bars * grid;
        for (int stepIndex = 0; stepIndex < steps; ++stepIndex) {
            // The pattern repeats by its own length, not by the bar: 6 tokens over a grid of 8
            // shift against the bar lines. The check for an empty pattern above keeps the divisor
            // from being zero.
            const std::string& token = tokens[static_cast<std::size_t>(stepIndex) % tokens.size()];
            // A "-" is consumed by the note before it, through the count below. One that follows a
            // rest or opens the piece makes no sound.
            if (token == "." || token == "-") continue;
            // The number of steps the note lasts: "C3", "-", "-", "." gives 3. The count runs on
            // into the next repeat of the pattern but stops at the last bar.
            int held = 1;
            while (stepIndex + held < steps && tokens[static_cast<std::size_t>(stepIndex + held) % tokens.size()] == "-") ++held;
            std::vector<double> pitches;  // empty: the instrument's own
            if (token != "x") {
                std::size_t from = 0;
                // Splits at each plus: "C3+E3" gives "C3" from position 0 and "E3" from 3, then
                // stops at 6. The <= lets the empty piece after a trailing plus be seen, so "C3+"
                // is refused.
                while (from <= token.size()) {
                    const std::size_t plus = std::min(token.find('+', from), token.size());
                    const auto freq = NoteFrequency(std::string_view(token).substr(from, plus - from));
                    if (!freq) reader.Fail("pattern", fmt::format("'{0}' is not a note, a chord, x, . or -", token));
                    pitches.push_back(*freq);
                    from = plus + 1;
                }
            }
            for (const Layer& layer : instrument->second) {
                const auto place = [&](double ratio) {
                    Recipe::Voice voice = layer.voice;
                    // The layer's pitch was in range when read, but moving it to the note can
                    // carry it higher, so both ends are capped again.
                    voice.freq = std::min(layer.voice.freq * ratio, kNyquist);
                    voice.freqEnd = std::min(layer.voice.freqEnd * ratio, kNyquist);
                    voice.start = layer.voice.start + stepLength * stepIndex;
                    // Three steps of 0.25 s at a legato of 0.9 are held for 0.675 s, and the
                    // layer's release follows.
                    if (!layer.ownLength) voice.gate = stepLength * held * legato;
                    voice.volume = layer.voice.volume * trackVolume;
                    // A different seed for each step keeps repeated noise hits from being
                    // identical, while every rendering of the piece still comes out the same.
                    voice.seed = layer.voice.seed + static_cast<std::uint32_t>(stepIndex);
                    recipe.voices.push_back(voice);
                    // Checked as the list grows, since bars, steps, chords and layers multiply;
                    // Finish would see the count only after all voices had been built.
                    if (recipe.voices.size() > Recipe::kMaxVoices) {
                        reader.Fail("tracks", fmt::format("make more than {0} notes", Recipe::kMaxVoices));
                    }
                };
                if (pitches.empty()) {
                    place(1.0);
                } else {
                    // The layer's own pitch is the note's "A4": a layer an
                    // octave up plays every note an octave up.
                    for (double pitch : pitches) place(pitch / 440.0);
                }
            }
        }
    }
    ReadEffects(reader, root, recipe);
    // Music loops unless told otherwise, so the false that ReadEffects stores for a missing key is
    // replaced here. A value that is not a boolean has already been refused there.
    recipe.loop = true;
    const auto loop = root.find("loop");
    if (loop != root.end() && loop->is_boolean()) recipe.loop = loop->get<bool>();
    double natural = barLength * bars;
    if (!recipe.loop) {
        // The last notes may ring past the final bar, so the length grows to the latest end. A
        // loop keeps to its exact bars instead.
        for (const auto& voice : recipe.voices) natural = std::max(natural, voice.End());
        natural += EffectTail(recipe);
    }
    Finish(reader, root, recipe, natural);
    return recipe;
}

Recipe SoundOf(const Reader& reader, const Json& root) {
    Recipe recipe;
    for (const Json& voice : reader.List(root, "voices")) recipe.voices.push_back(VoiceOf(reader, voice));
    if (recipe.voices.empty()) reader.Fail("voices", "is empty");
    ReadEffects(reader, root, recipe);
    double natural = 0.0;
    // Voices overlap, so the sound lasts until the latest end, not for the sum of their lengths.
    for (const auto& voice : recipe.voices) natural = std::max(natural, voice.End());
    Finish(reader, root, recipe, natural + (recipe.loop ? 0.0 : EffectTail(recipe)));
    return recipe;
}

}  // namespace

// At least one sample, even for a length of 0, because the renderer takes positions modulo this
// count.
int SoundRecipe::SampleCount() const { return std::max(1, static_cast<int>(std::lround(length * kSampleRate))); }

std::optional<double> NoteFrequency(std::string_view note) {
    // Indexed by letter from 'A'. The numbers count from C because octaves begin there: B4 lies
    // just below C5.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitones[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#') {
        ++semitone;
        ++at;
    } else if (note[at] == 'b') {
        // May go below 0, and the sum further down then lands in the octave beneath: "Cb4" is 5 *
        // 12 - 1 = 59, the same as "B3".
        --semitone;
        ++at;
    }
    bool negative = false;
    // After a sharp or flat the name may already be over, as in "C#", so the position is checked
    // before the character is read.
    if (at < note.size() && note[at] == '-') {
        negative = true;
        ++at;
    }
    // Exactly one digit must be left, so "C10" and "C#" are refused. The length is compared first,
    // which keeps note[at] within the text.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') return std::nullopt;
    const int octave = (negative ? -1 : 1) * (note[at] - '0');
    // MIDI numbering, where A4 is 69. "C4" gives 5 * 12 + 0 = 60, nine semitones below A4, or
    // about 261.6 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

engine::Result<SoundRecipe> ParseSoundRecipe(std::string_view text, std::string_view name) {
    const Reader reader(name);
    try {
        const Json root = platform::json::Parse(text, kDescriptorLimits);
        if (!root.is_object()) reader.Fail("(top)", "is not an object");
        // The order decides when several keys are present. "wave" comes last because a note loop
        // may carry it at the top too.
        if (root.contains("voices")) return SoundOf(reader, root);
        if (root.contains("tracks")) return MusicOf(reader, root);
        if (root.contains("notes")) return NoteLoopOf(reader, root);
        if (root.contains("wave")) return ToneOf(reader, root);
        reader.Fail("(top)", "holds no voices, tracks, notes or wave");
    } catch (const platform::Error& error) {
        const std::string message = error.what();
        // Failures from the reader already name the sound and the field and pass through
        // unchanged; any other Error caught here is reported as a JSON failure.
        if (message.starts_with("Sound '")) return engine::Failure{message};
        return engine::Failure{fmt::format("Sound '{0}' is not valid JSON: {1}", name, message)};
    }
}

}  // namespace platform::audio
