#include "av/sound/SoundClips.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace av {
namespace {

// Why a sound path cannot name a file under the audio folder; empty when it can.
std::string_view PathFault(std::string_view path) {
    if (!path.starts_with(SoundClips::kPathRoot)) return "it does not start with Sound/";
    const std::string_view rest = path.substr(SoundClips::kPathRoot.size());
    if (rest.empty() || rest.front() == '/') return "it names no file";
    if (rest.find('\0') != std::string_view::npos || rest.find('\\') != std::string_view::npos) return "it holds a forbidden character";
    std::size_t start = 0;
    while (start <= rest.size()) {
        const auto end = std::min(rest.find('/', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return "it holds an empty, '.' or '..' part";
        start = end + 1;
    }
    return {};
}

}  // namespace

SoundClips::SoundClips(platform::audio::AudioDevice& device, std::filesystem::path audioFolder)
    : device_(device), folder_(std::move(audioFolder)) {}

const AudioClip* SoundClips::Get(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto known = clips_.find(path); known != clips_.end()) return known->second.get();

    std::unique_ptr<AudioClip> clip;
    if (const auto fault = PathFault(path); !fault.empty()) {
        core::DLog::LogError(fmt::format("Rejected sound path '{0}': {1}", path, fault));
    } else {
        const std::string relative(path.substr(kPathRoot.size()));
        const auto handle = device_.Load(folder_ / (relative + std::string(kFileExtension)));
        if (handle) clip = std::make_unique<AudioClip>(AudioClip{std::string(path), std::string(device_.ClipName(handle)), handle});
    }
    return clips_.emplace(std::string(path), std::move(clip)).first->second.get();
}

}  // namespace av
