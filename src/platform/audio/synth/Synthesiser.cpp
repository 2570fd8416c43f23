/*
 * Renders a SoundRecipe to 16-bit mono samples and packs such samples into a WAV file. RenderSound
 * adds the voices one after another into a mix of doubles, runs the finished mix through echo and
 * reverb, and only then measures the peak and converts to integers. Oscillator phases, noise and
 * filter state belong to a single voice, while the echo and reverb lines are shared by the whole
 * mix. Randomness comes only from the voices' seeds, so equal recipes give equal samples.
 */
#include "platform/audio/synth/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::audio {
namespace {

using Recipe = SoundRecipe;
constexpr double kRate = Recipe::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds down instead of cutting towards zero, so the result stays from 0 up to 1 for negative
// values too: -0.25 becomes 0.75. Phase modulation can push a cycle below zero.
double Fraction(double value) { return value - std::floor(value); }

// The same generator the first placeholder tones used: a seeded linear
// congruence, so a seed always makes the same noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed & 0x7FFFFFFFu) {}
    double Next() {
        // The product may wrap at 32 bits without harm, since only the low 31 bits are kept.
        state_ = (state_ * 1103515245u + 12345u) & 0x7FFFFFFFu;
        return static_cast<double>(state_) / 0x3FFFFFFF - 1.0;
    }

private:
    std::uint32_t state_;
};

// A state-variable filter in its trapezoidal form: stable at every cutoff
// below the Nyquist frequency, so a sweep can go anywhere.
class StateVariableFilter {
public:
    // Must be called once per sample and in order, as the two stored states carry the signal's
    // past. They are updated in the same way for each kind; the kind only chooses which output is
    // returned.
    double Process(double input, double cutoff, double resonance, Recipe::FilterKind kind) {
        // The tangent grows without bound towards the Nyquist frequency, so the cutoff stops at
        // 0.45 * 22050 = 9922.5 Hz, although a recipe may ask for up to 11025.
        const double g = std::tan(std::numbers::pi * std::min(cutoff, 0.45 * kRate) / kRate);
        const double k = 2.0 - 2.0 * resonance;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (kind) {
            case Recipe::FilterKind::LowPass: return v2;
            case Recipe::FilterKind::HighPass: return input - k * v1 - v2;
            case Recipe::FilterKind::BandPass: return v1;
            case Recipe::FilterKind::None: break;
        }
        return input;
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

double Sweep(double from, double to, double progress, Recipe::Curve curve) {
    // An exponential sweep needs both ends above zero; otherwise it falls back to a straight line.
    // Halfway from 200 to 800 it gives 400, where the line gives 500.
    if (curve == Recipe::Curve::Exponential && from > 0.0 && to > 0.0) return from * std::pow(to / from, progress);
    return from + (to - from) * progress;
}

// Attack, decay and sustain while the note is held.
double HeldLevel(const Recipe::Voice& voice, double t) {
    // With an attack of 0 this test is false for every t from 0 on, so nothing is divided by zero;
    // the decay below is protected in the same way.
    if (t < voice.attack) return t / voice.attack;
    const double sinceAttack = t - voice.attack;
    if (sinceAttack < voice.decay) return 1.0 - (1.0 - voice.sustain) * sinceAttack / voice.decay;
    return voice.sustain;
}

double Envelope(const Recipe::Voice& voice, double t) {
    if (t < voice.gate) return HeldLevel(voice, t);
    if (voice.release <= 0.0) return 0.0;
    // The fade starts from the level reached when the gate closed. A gate of 0.1 s within an
    // attack of 0.2 s releases from 0.5, not from full level, which avoids a jump.
    return HeldLevel(voice, voice.gate) * std::max(0.0, 1.0 - (t - voice.gate) / voice.release);
}

// Gives one sample for a position within the cycle, from 0 up to 1. Only noise uses held and
// newCycle: the caller keeps the last value drawn, so it can last for several samples.
double Oscillator(const Recipe::Voice& voice, double cycle, Noise& noise, double& held, bool newCycle) {
    switch (voice.wave) {
        case Recipe::Wave::Sine: return std::sin(kTwoPi * cycle);
        case Recipe::Wave::Square:
        case Recipe::Wave::Pulse: return cycle < voice.duty ? 1.0 : -1.0;
        case Recipe::Wave::Triangle: return 4.0 * std::abs(cycle - 0.5) - 1.0;
        case Recipe::Wave::Saw: return 2.0 * cycle - 1.0;
        case Recipe::Wave::Noise:
            if (newCycle) held = noise.Next();
            return held;
    }
    return 0.0;
}

// Adds one voice into the mix; a loop's samples past its end wrap around.
void AddVoice(const Recipe::Voice& voice, bool loop, std::vector<double>& mix) {
    const auto length = static_cast<long>(mix.size());
    const double total = voice.gate + voice.release;
    const auto count = static_cast<long>(std::ceil(total * kRate));
    const auto first = static_cast<long>(std::lround(voice.start * kRate));
    // Noise without a pitch draws a new value every sample; with one, it
    // holds each value for a cycle (a grainier, pitched hiss).
    const bool sampleRateNoise = voice.freq <= 0.0 || voice.freq >= kRate / 2.0;
    // Maps the drive setting from [0, 1] to a gain of 1 to 10 ahead of the tanh. The factor below
    // scales the clipped curve back, so an input of 1 still comes out as 1.
    const double drive = 1.0 + 9.0 * voice.drive;
    const double driveNorm = voice.drive > 0.0 ? 1.0 / std::tanh(drive) : 1.0;
    Noise noise(voice.seed);
    StateVariableFilter filter;
    double phase = 0.0;
    double modPhase = 0.0;
    double ringPhase = 0.0;
    double held = 0.0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop) {
            // Wraps as often as needed, so even a voice longer than the loop is layered onto it in
            // full.
            at %= length;
        } else if (at >= length) {
            break;
        }
        const double t = static_cast<double>(i) / kRate;
        // Runs over gate and release together, so pitch, modulation depth and cutoff reach their
        // end values as the voice falls silent, not when the note is let go.
        const double progress = total > 0.0 ? std::min(t / total, 1.0) : 0.0;
        double freq = Sweep(voice.freq, voice.freqEnd, progress, voice.pitchCurve);
        // The depth is in semitones: 12 swings the pitch between half and double.
        if (voice.vibratoDepth > 0.0) freq *= std::pow(2.0, voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * t) / 12.0);

        const double before = phase;
        // The phase is summed step by step instead of computed as frequency times time, so a
        // changing pitch bends the wave without jumps. 440 Hz advances it by about 0.02 cycles per
        // sample.
        phase += freq / kRate;
        double cycle = Fraction(phase);
        if (voice.fmIndex > 0.0 || voice.fmIndexEnd > 0.0) {
            // Follows the frequency after sweep and vibrato, so the ratio between modulator and
            // carrier stays constant.
            modPhase += freq * voice.fmRatio / kRate;
            const double index = voice.fmIndex + (voice.fmIndexEnd - voice.fmIndex) * progress;
            cycle = Fraction(cycle + index * std::sin(kTwoPi * modPhase) / kTwoPi);
        }
        // Compares the unmodulated phase, so phase modulation does not trigger extra noise values.
        // The first sample counts as a new cycle; otherwise pitched noise would begin with the
        // initial 0.
        const bool newCycle = sampleRateNoise || i == 0 || std::floor(phase) != std::floor(before);
        double value = Oscillator(voice, cycle, noise, held, newCycle);
        if (voice.ringFreq > 0.0) {
            ringPhase += voice.ringFreq / kRate;
            value *= std::sin(kTwoPi * ringPhase);
        }
        if (voice.filter.kind != Recipe::FilterKind::None) {
            // The cutoff sweeps exponentially whatever the voice's pitch curve is.
            const double cutoff = Sweep(voice.filter.cutoff, voice.filter.cutoffEnd, progress, Recipe::Curve::Exponential);
            value = filter.Process(value, cutoff, voice.filter.resonance, voice.filter.kind);
        }
        if (voice.drive > 0.0) value = std::tanh(value * drive) * driveNorm;
        // The envelope comes after filter and drive, so a fading note gets quieter without losing
        // its distortion.
        mix[static_cast<std::size_t>(at)] += value * Envelope(voice, t) * voice.volume;
    }
}

// Repeats of the sound, each `feedback` as loud as the one before.
class Echo {
public:
    // The line holds at least one sample even for a delay of 0, since ApplyEffects builds this
    // object when only the reverb is on and the position is taken modulo the size.
    explicit Echo(const Recipe::Echo& echo)
        : settings_(echo), line_(static_cast<std::size_t>(std::max(1L, std::lround(echo.delay * kRate))), 0.0) {}
    double Process(double input) {
        // Read before it is overwritten, this slot holds what went in one full delay ago. With
        // feedback and mix both 0.3, a click of 1 returns as 0.3, 0.09 and 0.027.
        const double repeat = line_[at_];
        line_[at_] = input + repeat * settings_.feedback;
        at_ = (at_ + 1) % line_.size();
        return input + repeat * settings_.mix;
    }

private:
    Recipe::Echo settings_;
    std::vector<double> line_;
    std::size_t at_ = 0;
};

// A small room: four damped comb filters side by side, then two all-pass
// filters in a row.
class Reverb {
public:
    explicit Reverb(const Recipe::Reverb& reverb) : settings_(reverb) {
        // Lengths in samples, about 25 to 31 ms at this rate. They differ so that the combs'
        // repeats do not fall together and ring as one tone.
        static constexpr std::array<int, 4> kCombs{557, 593, 641, 677};
        static constexpr std::array<int, 2> kAllPasses{223, 341};
        for (std::size_t i = 0; i < kCombs.size(); ++i) combs_[i].line.assign(static_cast<std::size_t>(kCombs[i]), 0.0);
        for (std::size_t i = 0; i < kAllPasses.size(); ++i) allPasses_[i].line.assign(static_cast<std::size_t>(kAllPasses[i]), 0.0);
        // From 0.7 to 0.97 for a room of 0 to 1. It has to stay below 1 or the combs would never
        // die away.
        feedback_ = 0.7 + 0.27 * reverb.room;
    }
    double Process(double input) {
        double wet = 0.0;
        for (Line& comb : combs_) {
            const double out = comb.line[comb.at];
            // Averages each repeat with the ones before, so high frequencies fade faster than low
            // ones on their way round the comb.
            comb.damped = out * 0.7 + comb.damped * 0.3;
            comb.line[comb.at] = input * 0.25 + comb.damped * feedback_;
            comb.at = (comb.at + 1) % comb.line.size();
            wet += out;
        }
        for (Line& pass : allPasses_) {
            const double delayed = pass.line[pass.at];
            const double out = delayed - wet * 0.5;
            pass.line[pass.at] = wet + delayed * 0.5;
            pass.at = (pass.at + 1) % pass.line.size();
            wet = out;
        }
        return input + wet * settings_.mix;
    }

private:
    struct Line {
        std::vector<double> line;
        std::size_t at = 0;
        double damped = 0.0;
    };
    Recipe::Reverb settings_;
    std::array<Line, 4> combs_;
    std::array<Line, 2> allPasses_;
    double feedback_ = 0.0;
};

void ApplyEffects(const Recipe& recipe, std::vector<double>& mix) {
    const bool echo = recipe.echo.delay > 0.0 && recipe.echo.mix > 0.0;
    const bool reverb = recipe.reverb.room > 0.0 && recipe.reverb.mix > 0.0;
    if (!echo && !reverb) return;
    Echo echoes(recipe.echo);
    Reverb room(recipe.reverb);
    const auto pass = [&](std::vector<double>& samples) {
        for (double& sample : samples) {
            // The echo comes first, so each of its repeats rings in the room as well.
            if (echo) sample = echoes.Process(sample);
            if (reverb) sample = room.Process(sample);
        }
    };
    if (!recipe.loop) {
        pass(mix);
        return;
    }
    // A loop goes through twice and keeps the second time: its start then
    // holds the tails of its end, as it will when it repeats.
    std::vector<double> warmUp = mix;
    // The output of this pass is thrown away; what counts is the state it leaves in echoes and
    // room. It works on a copy because the second pass needs the dry mix again.
    pass(warmUp);
    pass(mix);
}

}  // namespace

std::vector<std::int16_t> RenderSound(const SoundRecipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(recipe.SampleCount()), 0.0);
    for (const auto& voice : recipe.voices) AddVoice(voice, recipe.loop, mix);
    ApplyEffects(recipe, mix);

    double peak = 0.0;
    for (double sample : mix) peak = std::max(peak, std::abs(sample));
    double gain = recipe.volume;
    // The gain is only ever lowered to fit the peak, never raised, so a quiet sound stays quiet. A
    // silent mix has a peak of 0, fails the test and is not divided by.
    if (peak * gain > kSynthPeak) gain = kSynthPeak / peak;
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<std::int16_t>(std::lround(mix[i] * gain * 32767.0));
    return samples;
}

// Writes a 44-byte header followed by the samples. The numbers are split by shifts, low byte first
// as the format wants, so the result does not depend on the machine's byte order.
std::vector<std::uint8_t> WaveFileBytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    const auto put32 = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    const auto put16 = [&](std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    // Copies exactly four characters and leaves out the terminating zero.
    const auto tag = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The size of everything after this field: the 44 header bytes less the first 8, plus the
    // data.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(SoundRecipe::kSampleRate);
    // Bytes per second: 22050 samples of 2 bytes make 44100. The next two fields are the bytes per
    // sample frame and the bits per sample.
    put32(SoundRecipe::kSampleRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::int16_t sample : samples) put16(static_cast<std::uint16_t>(sample));
    return bytes;
}

}  // namespace platform::audio
