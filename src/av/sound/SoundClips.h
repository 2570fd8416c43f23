#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"

namespace av {

// A sound loaded for play, known by its sound path ("Sound/UI/show_popup")
// and by its name (the file name without extension: "show_popup").
struct AudioClip {
    std::string path;
    std::string name;
    platform::audio::ClipHandle handle;
};

// The game's sounds by sound path. A path "Sound/<folder>/<name>" is the
// sound file "<folder>/<name>.tone.json" under the audio folder, matched without
// regard to case, as every resource path is. The folder is indexed once,
// when made; each path is loaded once and kept.
class SoundClips {
public:
    static constexpr std::string_view kPathRoot = "sound/";

    SoundClips(platform::audio::AudioDevice& device, const std::filesystem::path& audioFolder)
        : device_(device), files_(IndexFolder(audioFolder)) {}

    // The clip of a sound path; null for the empty path, and null, logged the
    // first time, for a path the resources refuse, one outside "Sound/", one
    // with no file, or a file that cannot be loaded.
    const AudioClip* Get(std::string_view path);
    // Loads the clip of a sound path now, as Get would, so that its first Get
    // reads and decodes nothing. A path Get would refuse or find no file for
    // is left as it is: its first Get logs it.
    void Prepare(std::string_view path);

    platform::audio::AudioDevice& Device() { return device_; }

    // The sound files under an audio folder, by lower-cased path under
    // Sound/ ("ui/show_popup"); two files whose paths differ only by case
    // are logged and the first is kept.
    static std::map<std::string, std::filesystem::path> IndexFolder(const std::filesystem::path& audioFolder);

private:
    // The file of a sound path; null, with the reason in `refusal`, for a
    // path refused, outside Sound/ or with no file.
    const std::filesystem::path* FileOf(std::string_view path, std::string& refusal) const;
    // Loads the clip of a path from its file and remembers it; a path
    // without a file, or whose file does not load, is remembered as null.
    const AudioClip* Load(std::string_view path, const std::filesystem::path* file);

    platform::audio::AudioDevice& device_;
    std::map<std::string, std::filesystem::path> files_;                    // lower-cased path under Sound/ -> file
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;  // by path as asked; null for failures
};

}  // namespace av
