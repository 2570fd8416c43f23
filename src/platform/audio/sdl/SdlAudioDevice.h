#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace platform::audio {

// Sound through SDL2_mixer: one mixer channel per pool channel, PCM wave
// clips converted to the output format when loaded, and a resampled copy of a
// clip made (and kept) for each speed it is played at, in steps of 0.05.
class SdlAudioDevice final : public AudioDevice {
public:
    // Speakers: the system's sound output. Silent: SDL's dummy driver,
    // which mixes and times everything as real output does but plays
    // nothing (headless runs).
    enum class Output { Speakers, Silent };

    static engine::Result<std::unique_ptr<SdlAudioDevice>> Open(Output output);
    ~SdlAudioDevice() override;

protected:
    engine::Result<float> LoadFile(ClipHandle clip, const std::filesystem::path& file) override;
    void StartChannel(int channel, VoiceId voice, ClipHandle clip, float volume, float speed, bool loop) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool ChannelPlaying(int channel) const override;

private:
    struct Resampled {
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioDevice() = default;
    Mix_Chunk* ChunkAt(ClipHandle clip, float speed);

    std::vector<Mix_Chunk*> chunks_;                            // by clip id - 1
    std::map<std::pair<std::uint32_t, int>, Resampled> resampled_;  // by clip id and speed step
};

}  // namespace platform::audio
