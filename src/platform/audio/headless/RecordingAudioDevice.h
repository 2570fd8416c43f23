#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

// An audio device that plays nothing and keeps what it was asked to play:
// tests read it, and the game falls back to it when no sound output opens.
// Clips are real sound files (their descriptors give the lengths); a voice that
// does not loop ends once its length, divided by its speed, has passed
// through Update.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Voice {
        VoiceId id;
        std::string clip;
        float volume = 0.0f;
        float speed = 1.0f;
        bool loop = false;
    };

    // Room for the starts of a long battle (a three-minute one starts fewer
    // than 4,096 sounds), taken at once so that recording takes no memory as
    // the battle plays.
    static constexpr std::size_t kStartsRoom = 8192;

    RecordingAudioDevice();

    // Every start so far, in order (volumes as started).
    std::vector<Voice> Started() const;
    // The voices playing now, oldest first, with their current volumes.
    std::vector<Voice> Playing() const;
    // The voice's current state; its id is empty when it is not playing.
    Voice Describe(VoiceId voice) const;

protected:
    // Nothing is rendered: a recorded voice needs only the clip's length.
    void Prepare(ClipHandle, std::shared_ptr<const SoundRecipe>) override {}
    void StartChannel(int channel, VoiceId voice, ClipHandle clip, float volume, float speed, bool loop) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool ChannelPlaying(int channel) const override { return channels_[channel].playing; }
    void Advance(float seconds) override;

private:
    struct Channel {
        bool playing = false;
        VoiceId voice;
        ClipHandle clip;
        float volume = 0.0f;
        float speed = 1.0f;
        bool loop = false;
        double elapsed = 0.0;
    };

    // A start as it came: the clip's name is looked up when asked for, so
    // that the sounds of a battle are recorded without a text each.
    struct Start {
        VoiceId voice;
        ClipHandle clip;
        float volume = 0.0f;
        float speed = 1.0f;
        bool loop = false;
    };

    std::array<Channel, kChannels> channels_{};
    std::vector<Start> started_;
};

}  // namespace platform::audio
