#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"

namespace av {

// A sound loaded for play, known by its sound path ("Sound/UI/show_popup")
// and by its name (the last part of the path: "show_popup").
struct AudioClip {
    std::string path;
    std::string name;
    platform::audio::ClipHandle handle;
};

// The game's sounds by sound path. A path "Sound/<folder>/<name>" is the
// wave file "<folder>/<name>.wav" under the audio folder. Each path is
// loaded once and kept.
class SoundClips {
public:
    static constexpr std::string_view kPathRoot = "Sound/";
    static constexpr std::string_view kFileExtension = ".wav";

    SoundClips(platform::audio::AudioDevice& device, std::filesystem::path audioFolder);

    // The clip of a sound path; null for the empty path, and null, logged the
    // first time, for a path that is not a plain relative sound path (no "..",
    // no root, no backslash) or whose file cannot be loaded (the device
    // logs that).
    const AudioClip* Get(std::string_view path);

    platform::audio::AudioDevice& Device() { return device_; }

private:
    platform::audio::AudioDevice& device_;
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;  // null for paths that failed
};

}  // namespace av
