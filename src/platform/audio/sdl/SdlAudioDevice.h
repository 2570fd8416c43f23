#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace platform::audio {

// Sound through SDL2_mixer: one mixer channel per pool channel. Each clip is
// synthesised from its recipe on a worker thread when loaded and converted
// to the output format there; a voice started before its clip is ready
// starts at the first update after. A resampled copy of a clip is made (and
// kept) for each speed it is played at, in steps of 0.05. The channels mix
// with headroom and a limiter on the mix brings the sum back up, holding its
// peaks under full scale, so many loud voices together never clip.
class SdlAudioDevice final : public AudioDevice {
public:
    // Speakers: the system's sound output. Silent: SDL's dummy driver,
    // which mixes and times everything as real output does but plays
    // nothing.
    enum class Output { Speakers, Silent };

    static engine::Result<std::unique_ptr<SdlAudioDevice>> Open(Output output);
    ~SdlAudioDevice() override;

protected:
    void Prepare(ClipHandle clip, std::shared_ptr<const SoundRecipe> recipe) override;
    void StartChannel(int channel, VoiceId voice, ClipHandle clip, float volume, float speed, bool loop) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool ChannelPlaying(int channel) const override;
    void Advance(float seconds) override;

private:
    struct Rendered {
        std::future<std::vector<std::uint8_t>> rendering;  // output-format bytes, until taken
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Resampled {
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct PendingStart {
        ClipHandle clip;
        float speed = 1.0f;
        bool loop = false;
    };

    SdlAudioDevice() = default;
    // The clip's chunk once rendered; null while it is still rendering.
    Mix_Chunk* ReadyChunk(ClipHandle clip);
    Mix_Chunk* ChunkAt(ClipHandle clip, float speed);
    void Start(int channel, ClipHandle clip, float speed, bool loop);

    std::vector<Rendered> clips_;                                    // by clip id - 1
    std::map<std::pair<std::uint32_t, int>, Resampled> resampled_;  // by clip id and speed step
    std::map<int, PendingStart> pending_;                            // by channel
};

}  // namespace platform::audio
