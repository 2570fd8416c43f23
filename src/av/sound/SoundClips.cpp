/*
 * Turns sound paths into loaded clips in two steps: an index of the audio folder gives the file,
 * and the device decodes it. Get and Prepare share FileOf and Load and differ in what they do with
 * a path that has no file. Results, failures included, stay in one map, so a clip's address holds
 * for as long as this object lives and callers may keep the pointer.
 */
#include "av/sound/SoundClips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/DLog.h"
#include "platform/engine/resources/AssetStore.h"

namespace av {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::map<std::string, std::filesystem::path> SoundClips::IndexFolder(const std::filesystem::path& audioFolder) {
    std::map<std::string, std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(audioFolder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        // Lower-cased before the extension test, so the extension matches in any case too:
        // "UI/Show_Popup.tone.json" gives the key "ui/show_popup".
        std::string key = Lower(it->path().lexically_relative(audioFolder).generic_string());
        if (!key.ends_with(platform::audio::kSoundFileExtension)) continue;
        key.resize(key.size() - platform::audio::kSoundFileExtension.size());
        // The iterator's order is unspecified, so which of two clashing files comes first depends
        // on the file system.
        if (const auto [known, added] = files.emplace(key, it->path()); !added) {
            core::DLog::LogError(fmt::format("Sound files '{0}' and '{1}' differ only by case: the first is used",
                                             known->second.string(), it->path().string()));
        }
    }
    if (error) core::DLog::LogError(fmt::format("Cannot read the sound folder '{0}': {1}", audioFolder.string(), error.message()));
    return files;
}

const std::filesystem::path* SoundClips::FileOf(std::string_view path, std::string& refusal) const {
    const auto normalised = platform::engine::NormalisedAssetPath(path);
    if (!normalised.Ok()) {
        refusal = normalised.ErrorMessage();
    } else if (!normalised.Value().starts_with(kPathRoot)) {
        refusal = fmt::format("Sound path '{0}' is not under Sound/", path);
    } else if (const auto file = files_.find(normalised.Value().substr(kPathRoot.size())); file == files_.end()) {
        refusal = fmt::format("Sound '{0}' has no file", path);
    } else {
        return &file->second;
    }
    return nullptr;
}

const AudioClip* SoundClips::Get(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto known = clips_.find(path); known != clips_.end()) return known->second.get();

    std::string refusal;
    const std::filesystem::path* file = FileOf(path, refusal);
    // Logged once per path: Load then stores null, and later calls return it from the map above.
    if (!file) core::DLog::LogError(refusal);
    return Load(path, file);
}

void SoundClips::Prepare(std::string_view path) {
    if (path.empty() || clips_.contains(path)) return;
    std::string refusal;
    // A refused path is not stored here; a stored null would make the first Get return early
    // without logging the reason.
    if (const std::filesystem::path* file = FileOf(path, refusal)) Load(path, file);
}

const AudioClip* SoundClips::Load(std::string_view path, const std::filesystem::path* file) {
    std::unique_ptr<AudioClip> clip;
    if (file) {
        if (const auto handle = device_.Load(*file)) {
            clip = std::make_unique<AudioClip>(AudioClip{std::string(path), std::string(device_.ClipName(handle)), handle});
        }
    }
    // The key is the path as the caller wrote it, so two spellings that differ by case get
    // separate clips.
    return clips_.emplace(std::string(path), std::move(clip)).first->second.get();
}

}  // namespace av
