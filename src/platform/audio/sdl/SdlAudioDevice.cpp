#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "platform/audio/WavFile.h"

namespace platform::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kBytesPerFrame = kOutputChannels * 2;  // 16-bit samples
constexpr float kSpeedStep = 0.05f;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Linear interpolation of 16-bit stereo frames, `speed` source frames per
// output frame.
std::vector<std::uint8_t> Resample(const Mix_Chunk& source, float speed) {
    const std::size_t sourceFrames = source.alen / kBytesPerFrame;
    const auto frames = static_cast<std::size_t>(sourceFrames / static_cast<double>(speed));
    std::vector<std::int16_t> in(sourceFrames * kOutputChannels);
    std::memcpy(in.data(), source.abuf, in.size() * sizeof(std::int16_t));
    std::vector<std::int16_t> out(frames * kOutputChannels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double position = frame * static_cast<double>(speed);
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
    if (output == Output::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return engine::Failure{fmt::format("Cannot start sound output: {0}", SDL_GetError())};
    }
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return engine::Failure{fmt::format("Cannot open the sound device: {0}", reason)};
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [key, copy] : resampled_) Mix_FreeChunk(copy.chunk);
    for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::Result<float> SdlAudioDevice::LoadFile(ClipHandle clip, const std::filesystem::path& file) {
    // Our own check first: it names the fault, and the mixer is only given
    // files it reads without fail.
    if (auto info = ReadWavInfo(file); !info.Ok()) return engine::Failure{info.ErrorMessage()};
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return engine::Failure{fmt::format("Sound file '{0}' cannot be loaded: {1}", file.string(), Mix_GetError())};
    if (chunk->alen < kBytesPerFrame) {
        Mix_FreeChunk(chunk);
        return engine::Failure{fmt::format("Sound file '{0}' holds no sound", file.string())};
    }
    chunks_.resize(clip.id, nullptr);
    chunks_[clip.id - 1] = chunk;
    return static_cast<float>(chunk->alen / kBytesPerFrame) / kFrequency;
}

Mix_Chunk* SdlAudioDevice::ChunkAt(ClipHandle clip, float speed) {
    Mix_Chunk* original = chunks_[clip.id - 1];
    const int step = static_cast<int>(std::lround(speed / kSpeedStep));
    if (step == static_cast<int>(std::lround(1.0f / kSpeedStep))) return original;
    Resampled& copy = resampled_[{clip.id, step}];
    if (!copy.chunk) {
        copy.samples = Resample(*original, step * kSpeedStep);
        copy.chunk = Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size()));
    }
    return copy.chunk ? copy.chunk : original;
}

void SdlAudioDevice::StartChannel(int channel, VoiceId, ClipHandle clip, float volume, float speed, bool loop) {
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, ChunkAt(clip, speed), loop ? -1 : 0);
}

void SdlAudioDevice::StopChannel(int channel) { Mix_HaltChannel(channel); }

void SdlAudioDevice::SetChannelVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

bool SdlAudioDevice::ChannelPlaying(int channel) const { return Mix_Playing(channel) != 0; }

}  // namespace platform::audio
