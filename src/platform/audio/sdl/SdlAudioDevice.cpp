/*
 * Plays synthesised clips through SDL_mixer. Prepare renders a clip on a worker thread, ReadyChunk
 * collects the bytes once they are done, and ChunkAt picks the original or a copy resampled for
 * the speed. Start either plays that chunk or notes the channel in pending_, which Advance tries
 * again on every update. The chunks point into byte vectors held by this object, so those vectors
 * must outlive playback. LimitMix works apart from this, on the finished mix in the mixer's
 * thread.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/audio/synth/SoundRecipe.h"
#include "platform/audio/synth/Synthesiser.h"

namespace platform::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kBytesPerFrame = kOutputChannels * 2;  // 16-bit samples
constexpr float kSpeedStep = 0.05f;
static_assert(kFrequency == 2 * SoundRecipe::kSampleRate, "clips are rendered at half the output rate");

// Voices mix at half volume; the limiter doubles the sum back.
constexpr float kHeadroom = 0.5f;
constexpr float kLimiterCeiling = 0.95f;

// Full volume gives 64 of SDL_mixer's 128, which leaves the headroom that LimitMix later undoes.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * kHeadroom * MIX_MAX_VOLUME)); }

// Rendered mono samples at the synthesiser's rate as interleaved stereo
// frames at the output rate: each in-between frame the mean of its two
// neighbours.
std::vector<std::uint8_t> OutputBytes(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> out(mono.size() * 2 * kOutputChannels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // The last sample has no right neighbour and is repeated, so 100, 200 becomes 100, 150,
        // 200, 200. The sum is taken as int, since two loud samples would overflow 16 bits.
        const int next = i + 1 < mono.size() ? mono[i + 1] : mono[i];
        const auto between = static_cast<std::int16_t>((mono[i] + next) / 2);
        for (int side = 0; side < kOutputChannels; ++side) {
            out[(2 * i) * kOutputChannels + side] = mono[i];
            out[(2 * i + 1) * kOutputChannels + side] = between;
        }
    }
    std::vector<std::uint8_t> bytes(out.size() * sizeof(std::int16_t));
    std::memcpy(bytes.data(), out.data(), bytes.size());
    return bytes;
}

// The limiter on the mix: a gain that drops at once to hold a frame's peak
// under the ceiling and recovers over about a tenth of a second. Runs on the
// mixer's thread; only that thread touches its state.
struct Limiter {
    float gain = 1.0f;
};
Limiter theLimiter;

void LimitMix(void*, Uint8* stream, int length) {
    // The gain regained per frame: 1/4410, so a climb from 0 to 1 would take 4410 frames.
    constexpr float kRecovery = 1.0f / (0.1f * kFrequency);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int frames = length / kBytesPerFrame;
    for (int frame = 0; frame < frames; ++frame) {
        std::int16_t* at = samples + frame * kOutputChannels;
        float peak = 0.0f;
        // The peak is measured after undoing the headroom, so a mixed sample of 16384 counts as
        // 1.0. Both sides share one peak and one gain, which keeps the stereo balance.
        for (int side = 0; side < kOutputChannels; ++side) peak = std::max(peak, std::abs(at[side] / 32768.0f / kHeadroom));
        const float allowed = peak > kLimiterCeiling ? kLimiterCeiling / peak : 1.0f;
        // A lower limit takes effect on this very frame; otherwise the gain creeps up but stays
        // within what the frame allows.
        theLimiter.gain = allowed < theLimiter.gain ? allowed : std::min(allowed, theLimiter.gain + kRecovery);
        for (int side = 0; side < kOutputChannels; ++side) {
            const float value = at[side] / kHeadroom * theLimiter.gain;
            at[side] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
        }
    }
}

// Linear interpolation of 16-bit stereo frames, `speed` source frames per
// output frame.
std::vector<std::uint8_t> Resample(const Mix_Chunk& source, float speed) {
    const std::size_t sourceFrames = source.alen / kBytesPerFrame;
    // The length shrinks as speed rises: 1000 source frames at speed 2 give 500, and at speed 0.5
    // give 2000.
    const auto frames = static_cast<std::size_t>(sourceFrames / static_cast<double>(speed));
    std::vector<std::int16_t> in(sourceFrames * kOutputChannels);
    std::memcpy(in.data(), source.abuf, in.size() * sizeof(std::int16_t));
    std::vector<std::int16_t> out(frames * kOutputChannels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double position = frame * static_cast<double>(speed);
        // Both indices are held at the last source frame, so the end repeats it instead of reading
        // past the buffer. An empty source gives zero output frames, so the subtraction is not
        // reached. At speed 0.5, output frame 3 lies at 1.5, halfway between source frames 1 and
        // 2.
        const auto first = std::min(static_cast<std::size_t>(position), sourceFrames - 1);
        const std::size_t second = std::min(first + 1, sourceFrames - 1);
        const double weight = position - static_cast<double>(first);
        for (int side = 0; side < kOutputChannels; ++side) {
            const double a = in[first * kOutputChannels + side];
            const double b = in[second * kOutputChannels + side];
            out[frame * kOutputChannels + side] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    std::vector<std::uint8_t> bytes(out.size() * sizeof(std::int16_t));
    std::memcpy(bytes.data(), out.data(), bytes.size());
    return bytes;
}

}  // namespace

engine::Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Open(Output output) {
    // SDL chooses its driver during initialisation, so the hint must come first; override priority
    // lets it win over the environment variable.
    if (output == Output::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return engine::Failure{fmt::format("Cannot start sound output: {0}", SDL_GetError())};
    }
    // With no format changes allowed, SDL converts for the hardware itself, and the mix stays in
    // the 16-bit stereo that LimitMix and the raw chunks assume.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        // The message is copied before the shutdown call, which could overwrite SDL's error text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return engine::Failure{fmt::format("Cannot open the sound device: {0}", reason)};
    }
    Mix_AllocateChannels(kChannels);
    // The limiter is reset before the hook is installed, because from then on the mixer's thread
    // uses it.
    theLimiter = {};
    Mix_SetPostMix(LimitMix, nullptr);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels are halted before their chunks are freed, so the mixer is no longer reading those
    // samples. Mix_FreeChunk leaves the sample bytes alone here, as they belong to the vectors.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [key, copy] : resampled_) Mix_FreeChunk(copy.chunk);
    for (Rendered& clip : clips_) {
        if (clip.rendering.valid()) clip.rendering.wait();
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Prepare(ClipHandle clip, std::shared_ptr<const SoundRecipe> recipe) {
    // Ids must arrive in rising order, since a lower one would shrink the vector and drop later
    // clips. Growth moves the entries, but a moved byte vector keeps its buffer, so existing
    // chunks still point at valid samples.
    clips_.resize(clip.id);
    clips_[clip.id - 1].rendering =
        std::async(std::launch::async, [recipe = std::move(recipe)] { return OutputBytes(RenderSound(*recipe)); });
}

Mix_Chunk* SdlAudioDevice::ReadyChunk(ClipHandle clip) {
    Rendered& rendered = clips_[clip.id - 1];
    // A zero wait only polls, so the caller is not held up by a render in progress. This needs the
    // async launch policy in Prepare: a deferred task would never report ready.
    if (!rendered.chunk && rendered.rendering.valid() &&
        rendered.rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Taking the result makes the future invalid, so this branch runs once per clip. The chunk
        // refers to these bytes without copying them, so they must not be resized afterwards.
        rendered.bytes = rendered.rendering.get();
        rendered.chunk = Mix_QuickLoad_RAW(rendered.bytes.data(), static_cast<Uint32>(rendered.bytes.size()));
    }
    return rendered.chunk;
}

Mix_Chunk* SdlAudioDevice::ChunkAt(ClipHandle clip, float speed) {
    Mix_Chunk* original = ReadyChunk(clip);
    if (!original) return nullptr;
    // Nearby speeds share a copy: 1.23 rounds to step 25 and plays at 1.25, while step 20 is
    // normal speed and needs no copy. The base class's minimum of 0.05 keeps the step at 1 or
    // more, so Resample does not divide by zero.
    const int step = static_cast<int>(std::lround(speed / kSpeedStep));
    if (step == static_cast<int>(std::lround(1.0f / kSpeedStep))) return original;
    Resampled& copy = resampled_[{clip.id, step}];
    if (!copy.chunk) {
        copy.samples = Resample(*original, step * kSpeedStep);
        copy.chunk = Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size()));
    }
    // If SDL_mixer cannot make the chunk, the clip is played at its normal speed.
    return copy.chunk ? copy.chunk : original;
}

void SdlAudioDevice::Start(int channel, ClipHandle clip, float speed, bool loop) {
    if (Mix_Chunk* chunk = ChunkAt(clip, speed)) {
        pending_.erase(channel);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    } else {
        pending_[channel] = {clip, speed, loop};
    }
}

void SdlAudioDevice::StartChannel(int channel, VoiceId, ClipHandle clip, float volume, float speed, bool loop) {
    // The volume belongs to the mixer channel, so it can be set now even if the clip is still
    // rendering, and it holds when the voice starts later.
    Mix_Volume(channel, MixerVolume(volume));
    Start(channel, clip, speed, loop);
}

void SdlAudioDevice::Advance(float) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The entry is copied and the iterator moved on first, because Start erases the entry once
        // the clip is ready. If it is not, Start rewrites the same key, which leaves the iteration
        // valid.
        const auto [channel, start] = *it++;
        Start(channel, start.clip, start.speed, start.loop);
    }
}

void SdlAudioDevice::StopChannel(int channel) {
    // Without this, a voice stopped while waiting for its clip would still start at a later
    // update.
    pending_.erase(channel);
    Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetChannelVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

// A waiting voice counts as playing, although the mixer has nothing on its channel yet.
bool SdlAudioDevice::ChannelPlaying(int channel) const { return pending_.contains(channel) || Mix_Playing(channel) != 0; }

}  // namespace platform::audio
