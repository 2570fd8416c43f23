#pragma once

#include <filesystem>
#include <memory>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"

namespace platform::audio {
class AudioDevice;
}

namespace av {

// The game's sound, ready to play: the sounds of the content's audio folder,
// played by the settings given, over the platform's sound output, and the SoundManager,
// registered in core::Service while this lives. The loop calls Update once
// per tick with the tick's real length.
class SoundSystem {
public:
    static constexpr std::string_view kAudioFolder = "audio";

    // Problems with the sound files are logged and the game
    // goes on without the sounds at fault. Throws core::InvalidOperationError
    // when a SoundManager is already registered.
    SoundSystem(platform::audio::AudioDevice& device, const std::filesystem::path& contentFolder, SoundConfig config);
    // Stops every sound and unregisters the SoundManager.
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    SoundManager& Manager() { return *manager_; }
    void Update(float unscaledDeltaTime) { manager_->Update(unscaledDeltaTime); }

private:
    platform::audio::AudioDevice& device_;
    SoundClips clips_;
    // Shared with core::Service, whose lookups may hold it past this system.
    std::shared_ptr<SoundManager> manager_;
};

}  // namespace av
