/*
 * Feeds JSON sound descriptors through ParseSoundRecipe and RenderSound and checks the result by
 * measurement instead of against stored audio. Small helpers estimate pitch, brightness and peak
 * from the samples, so a test can say that a sound rises or darkens without fixing its exact
 * values. Other tests stop at the parsed recipe to check the timing of music, note names and error
 * messages. The last one checks the bytes of a wave file made from given samples.
 */
#include "platform/audio/synth/Synthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/synth/SoundRecipe.h"

namespace platform::audio {
namespace GAME_FILE_LOCAL {

// A bad descriptor marks the test failed but still yields an empty recipe, because GoogleTest's
// fatal assertions cannot be used in a function that returns a value.
SoundRecipe Recipe(const std::string& text) {
    auto recipe = ParseSoundRecipe(text, "test");
    EXPECT_TRUE(recipe.Ok()) << recipe.ErrorMessage();
    return recipe.Ok() ? std::move(recipe).Value() : SoundRecipe{};
}

std::vector<std::int16_t> Render(const std::string& text) { return RenderSound(Recipe(text)); }

// Sign changes per second over [from, to) of the samples: twice the pitch of
// a plain tone.
double CrossingsPerSecond(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    // Zero counts as positive, so a wave that touches zero on its way down is counted once, not
    // twice. A 440 Hz tone gives about 880 a second. The range must not be empty, as the count is
    // divided by its length.
    for (std::size_t i = from + 1; i < to; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings * static_cast<double>(SoundRecipe::kSampleRate) / static_cast<double>(to - from);
}

// How bright a stretch sounds: the loudness of its sample-to-sample changes
// against its own loudness.
double Brightness(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double level = 0.0;
    double change = 0.0;
    // Both sums run over the same samples, so volume cancels out: samples alternating between 100
    // and -100 give sqrt(40000 / 10000) = 2 at any height, and a constant level gives 0.
    for (std::size_t i = from + 1; i < to; ++i) {
        level += static_cast<double>(samples[i]) * samples[i];
        const double step = static_cast<double>(samples[i]) - samples[i - 1];
        change += step * step;
    }
    // Silence has no level to divide by and counts as not bright.
    return level > 0.0 ? std::sqrt(change / level) : 0.0;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    // Widened before abs, since the lowest sample, -32768, has no positive partner in 16 bits.
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The highest sample the synthesiser may produce: its peak, a fraction of full scale, rounded to a
// 16-bit value.
const int kCeiling = static_cast<int>(std::lround(kSynthPeak * 32767.0));

TEST(Synthesiser, RendersTheSameBytesEveryTime) {
    // The descriptors cover seeded noise, a voice with filter, FM, drive and reverb, and a looping
    // tune. Each is parsed and rendered twice from its text, so state left over from the first run
    // would show as a difference.
    for (const char* text : {
             R"({"wave": "noise", "freq": 0, "ms": 90, "volume": 0.45, "seed": 21})",
             R"({"voices": [{"wave": "saw", "freq": 220, "length": 0.2, "filter": {"cutoff": 3000, "cutoffEnd": 300},
                             "fm": {"ratio": 2, "index": 3}, "drive": 0.5}], "reverb": {"room": 0.6, "mix": 0.3}})",
             R"({"notes": ["C4", "E4", "G4", "."], "bpm": 120, "wave": "triangle", "loop": true})",
         }) {
        EXPECT_EQ(Render(text), Render(text)) << text;
    }
}

TEST(Synthesiser, MeasuredPropertiesFollowTheDescriptor) {
    // One descriptor with the length it must render to and the direction, if any, in which its
    // sound must change.
    struct Case {
        const char* name;
        const char* text;
        double seconds;
        int pitchDirection;   // +1 rising, -1 falling, 0 not checked
        int filterDirection;  // +1 brighter towards the end, -1 darker, 0 not checked
    };
    // The expected length is more than the note's own. The falling sweep takes 0.3 s plus 0.1 s
    // release; the echo case adds seven delays of 0.1 s to its 0.1 s note; and the loud stack,
    // which names no release, gets 0.05 s on top of 0.2 s.
    const std::vector<Case> cases = {
        {"a rising tone keeps its length", R"({"wave": "sine", "freq": 300, "freqEnd": 1200, "ms": 400, "volume": 0.5})",
         0.4, +1, 0},
        {"a falling exponential sweep", R"({"voices": [{"wave": "triangle", "freq": 1600, "freqEnd": 200, "pitchCurve": "exp",
                                           "length": 0.3, "release": 0.1}]})",
         0.4, -1, 0},
        {"a closing low-pass darkens", R"({"voices": [{"wave": "noise", "length": 0.5, "release": 0.0,
                                          "filter": {"type": "lowpass", "cutoff": 8000, "cutoffEnd": 200}}]})",
         0.5, 0, -1},
        {"an opening high-pass brightens", R"({"voices": [{"wave": "saw", "freq": 110, "length": 0.5, "release": 0.0,
                                             "filter": {"type": "highpass", "cutoff": 100, "cutoffEnd": 5000}}]})",
         0.5, 0, +1},
        {"an echo adds its tail", R"({"voices": [{"wave": "square", "freq": 440, "length": 0.1, "release": 0.0}],
                                     "echo": {"delay": 0.1, "feedback": 0.5, "mix": 0.5}})",
         0.1 + 0.1 * 7, 0, 0},
        {"a loud stack stays under full scale", R"({"voices": [{"wave": "square", "freq": 220, "length": 0.2, "volume": 1},
                                                   {"wave": "square", "freq": 220, "length": 0.2, "volume": 1},
                                                   {"wave": "saw", "freq": 330, "length": 0.2, "volume": 1, "drive": 1}]})",
         0.25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto samples = Render(c.text);
        EXPECT_NEAR(samples.size() / static_cast<double>(SoundRecipe::kSampleRate), c.seconds, 0.002);
        EXPECT_GT(Peak(samples), 0);
        EXPECT_LE(Peak(samples), kCeiling);
        const std::size_t quarter = samples.size() / 4;
        if (c.pitchDirection != 0) {
            const double early = CrossingsPerSecond(samples, 0, quarter);
            // The third quarter, not the last, stands for the late pitch: in the falling sweep the
            // last 0.1 s of 0.4 s is the release.
            const double late = CrossingsPerSecond(samples, 2 * quarter, 3 * quarter);
            // Multiplying by the direction lets one check serve both ways: a falling sweep has
            // late below early, and -1 turns that into a positive gap. The 100 crossings stand for
            // 50 Hz.
            EXPECT_GT(c.pitchDirection * (late - early), 100.0) << early << " -> " << late;
        }
        if (c.filterDirection != 0) {
            // Both windows leave out a sixteenth of the sound at its outer edge, so the attack and
            // the very end do not colour the measurement. For 0.5 s they cover about 0.03 to 0.125
            // s and 0.375 to 0.47 s.
            const double early = Brightness(samples, quarter / 4, quarter);
            const double late = Brightness(samples, 3 * quarter, 4 * quarter - quarter / 4);
            EXPECT_GT(c.filterDirection * (late - early), 0.05) << early << " -> " << late;
        }
    }
}

TEST(Synthesiser, LoopTailsWrapOntoTheStart) {
    // One note rings past the loop's end: its release is heard at the start.
    const auto samples = Render(R"({"voices": [{"wave": "sine", "freq": 440, "start": 0.4, "length": 0.1, "release": 0.2}],
                                    "length": 0.5, "loop": true})");
    // The note with its release runs to 0.4 + 0.1 + 0.2 = 0.7 s, but a loop must keep its stated
    // 0.5 s or it would repeat out of time.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(SoundRecipe::kSampleRate / 2));
    const std::vector<std::int16_t> start(samples.begin(), samples.begin() + SoundRecipe::kSampleRate / 20);
    EXPECT_GT(Peak(start), 1000);
    // Wrapped, the release fills 0 to 0.2 s and the note begins at 0.4 s, so the stretch from 0.25
    // to 0.33 s must be silent.
    const std::vector<std::int16_t> rest(samples.begin() + SoundRecipe::kSampleRate / 4, samples.begin() + SoundRecipe::kSampleRate / 3);
    EXPECT_EQ(Peak(rest), 0);
}

TEST(Synthesiser, MusicPlacesANotePerStepWithHoldsRestsAndChords) {
    const SoundRecipe recipe = Recipe(R"({"bpm": 120, "bars": 1, "instruments": {
                                            "keys": {"wave": "triangle"},
                                            "kick": {"wave": "sine", "freq": 150, "freqEnd": 40, "length": 0.1}},
                                          "tracks": [{"instrument": "keys", "grid": 4, "pattern": ["C4", "-", ".", "A3+C4+E4"]},
                                                     {"instrument": "kick", "grid": 2, "pattern": ["x"]}]})");
    EXPECT_TRUE(recipe.loop);
    EXPECT_DOUBLE_EQ(recipe.length, 2.0);  // one bar of four beats at 120 bpm
    // The held C4 is one voice, the chord three and the kick two. The hold lengthens the C4
    // instead of adding a voice, the rest adds none, and the one-step kick pattern repeats to fill
    // its grid of 2.
    ASSERT_EQ(recipe.voices.size(), 1u + 3u + 2u);
    const auto& held = recipe.voices[0];
    EXPECT_NEAR(held.freq, 261.63, 0.01);
    EXPECT_NEAR(held.gate, 2 * 0.5 * 0.9, 1e-9);  // two steps held, legato 0.9
    // Four steps share the 2 s bar, so the fourth starts at 3 * 0.5 s. The rest still takes up its
    // step.
    EXPECT_NEAR(recipe.voices[1].start, 1.5, 1e-9);
    EXPECT_NEAR(recipe.voices[1].freq, 220.0, 0.01);
    EXPECT_NEAR(recipe.voices[4].freq, 150.0, 1e-9);  // a drum keeps its own pitch...
    EXPECT_NEAR(recipe.voices[4].gate, 0.1, 1e-9);    // ...and its own length
    // With a grid of 2 each step is 1 s, so the repeated hit falls in the middle of the bar.
    EXPECT_NEAR(recipe.voices[5].start, 1.0, 1e-9);
}

TEST(Synthesiser, NotesByName) {
    // The minus in "C-1" belongs to the octave. Refused are a letter outside A to G, a missing
    // octave, octave 10 and a lower-case letter.
    const struct {
        const char* name;
        double freq;  // 0: not a note
    } cases[] = {{"A4", 440.0}, {"C4", 261.626}, {"C#3", 138.591}, {"Eb5", 622.254}, {"A0", 27.5},
                 {"C-1", 8.176}, {"H4", 0.0},    {"A", 0.0},       {"A10", 0.0},      {"a4", 0.0}};
    for (const auto& c : cases) {
        const auto freq = NoteFrequency(c.name);
        if (c.freq == 0.0) {
            EXPECT_FALSE(freq) << c.name;
        } else {
            // Fatal, because the next line reads the optional, which must not be empty.
            ASSERT_TRUE(freq) << c.name;
            EXPECT_NEAR(*freq, c.freq, 0.001) << c.name;
        }
    }
}

TEST(Synthesiser, FaultyDescriptorsAreRefusedNamingTheField) {
    // Pairs a faulty descriptor with words its error must contain. Some faults only show in sums:
    // 29 s plus 2 s release passes 30 s, 8 bars of 16 notes at 5 s each make 640 s, and 64 bars of
    // 64 steps make 4096 notes.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"not json", "not valid JSON"},
        {"[1, 2]", "is not an object"},
        {R"({"volume": 1})", "no voices, tracks, notes or wave"},
        {R"({"wave": "organ"})", "'organ' is not sine"},
        {R"({"wave": "sine", "freq": 20000})", "\"freq\" is 20000"},
        {R"({"wave": "sine", "ms": "long"})", "\"ms\" is not a number"},
        {R"({"voices": []})", "\"voices\" is empty"},
        {R"({"voices": [{"wave": "sine", "filter": {"type": "comb"}}]})", "\"filter.type\" 'comb'"},
        {R"({"voices": [{"wave": "sine", "length": 29, "release": 2}]})", "outside (0, 30]"},
        {R"({"bpm": 20, "bars": 8, "instruments": {"pad": {"wave": "sine", "length": 5}},
             "tracks": [{"instrument": "pad", "grid": 16, "pattern": ["x"]}]})",
         "more than 600"},
        {R"({"notes": ["C4", "Q4"]})", "'Q4' is not a note"},
        {R"({"bpm": 120, "instruments": {}, "tracks": [{"instrument": "lead", "pattern": ["C4"]}]})",
         "unknown instrument 'lead'"},
        {R"({"bpm": 400, "bars": 64, "instruments": {"hat": {"wave": "noise", "length": 0.5}},
             "tracks": [{"instrument": "hat", "grid": 64, "pattern": ["x"]}]})",
         "more than 2048 notes"},
    };
    for (const auto& c : cases) {
        const auto recipe = ParseSoundRecipe(c.text, "hit_01");
        ASSERT_FALSE(recipe.Ok()) << c.text;
        // The name given to the parser must appear as well, so that a message can be traced to its
        // sound.
        EXPECT_NE(recipe.ErrorMessage().find("hit_01"), std::string::npos) << recipe.ErrorMessage();
        EXPECT_NE(recipe.ErrorMessage().find(c.named), std::string::npos) << recipe.ErrorMessage();
    }
}

TEST(Synthesiser, WaveFileHoldsTheSamples) {
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767};
    const auto bytes = WaveFileBytes(samples);
    // A 44-byte header, then four samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 1);                      // mono
    EXPECT_EQ(bytes[34], 16);                     // bits per sample
    // Samples start at byte 44, low byte first, so the second is bytes 46 and 47: 0xE8 and 0x03
    // make 1000.
    EXPECT_EQ(bytes[46] | (bytes[47] << 8), 1000);  // the second sample
}

}  // namespace
}  // namespace platform::audio
