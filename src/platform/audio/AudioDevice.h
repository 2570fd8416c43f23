#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace platform::audio {

struct SoundRecipe;

// A sound file: a descriptor from which the sound is synthesised.
inline constexpr std::string_view kSoundFileExtension = ".tone.json";

// A loaded sound; the empty handle stands for a sound that could not load.
struct ClipHandle {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(ClipHandle, ClipHandle) = default;
};

// One playing of a clip on a channel; the empty id stands for none. Ids are
// never reused, so an id whose voice ended or was replaced stays ended.
struct VoiceId {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

// The game's sound output: clips made from sound files, played on a pool
// of channels. When every channel is busy, the oldest voice that does not
// loop gives up its channel; looping voices (music, ambience) are never
// taken. Volumes are clamped to [0, 1]; speed changes the pitch and is
// kept within [kMinSpeed, kMaxSpeed]. Main thread only.
class AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr float kMinSpeed = 0.05f;
    static constexpr float kMaxSpeed = 8.0f;

    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Reads a sound file once; later loads of the same file answer the same
    // handle. A file that cannot be read or whose descriptor is at fault
    // gives the empty handle, and the failure is logged the first time only.
    // Its length is known at once; a device that plays renders the sound
    // itself, off the main thread, and starts a voice asked of it before
    // then as soon as it is ready.
    ClipHandle Load(const std::filesystem::path& file);
    // The clip's name (its file name without extension); empty for none.
    std::string_view ClipName(ClipHandle clip) const;
    // Seconds of the clip at normal speed.
    float ClipLength(ClipHandle clip) const;

    // Starts a clip; the empty id when the clip is empty or every channel
    // holds a looping voice (logged).
    VoiceId Play(ClipHandle clip, float volume, float speed, bool loop);
    void Stop(VoiceId voice);
    void StopAll();
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    // The clip of a voice still playing; empty otherwise.
    ClipHandle ClipOf(VoiceId voice) const;
    // The voices still playing, oldest first.
    std::vector<VoiceId> PlayingVoices() const;

    // Called once per tick with the tick's length in seconds.
    void Update(float seconds);

protected:
    AudioDevice() = default;

    // Backend work, by channel index in [0, kChannels).
    // Takes the recipe of a newly loaded clip.
    virtual void Prepare(ClipHandle clip, std::shared_ptr<const SoundRecipe> recipe) = 0;
    virtual void StartChannel(int channel, VoiceId voice, ClipHandle clip, float volume, float speed, bool loop) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
    virtual bool ChannelPlaying(int channel) const = 0;
    virtual void Advance(float seconds) {}

private:
    struct Clip {
        std::string name;
        float length = 0.0f;
    };
    struct Channel {
        VoiceId voice;
        ClipHandle clip;
        bool loop = false;
        std::uint64_t startOrder = 0;
    };

    std::optional<int> ChannelOf(VoiceId voice) const;
    std::optional<int> PickChannel();

    std::map<std::filesystem::path, ClipHandle> byFile_;  // includes files that failed (empty handle)
    std::vector<Clip> clips_;                             // by handle id - 1
    std::array<Channel, kChannels> channels_{};
    std::uint32_t lastVoice_ = 0;
    std::uint64_t starts_ = 0;
};

}  // namespace platform::audio
