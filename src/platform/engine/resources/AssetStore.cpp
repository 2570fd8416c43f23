#include "platform/engine/resources/AssetStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/LogSink.h"

namespace platform::engine {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text: return "text";
        case AssetKind::Template: return "template";
    }
    return "asset";
}

std::shared_ptr<const Asset> AssetStore::LoadOrLog(std::string_view path, AssetKind kind) {
    AssetResult result = LoadAsset(path, kind);
    if (!result.Ok()) {
        Log().Write(LogSink::Level::Error, result.ErrorMessage());
        return nullptr;
    }
    const std::shared_ptr<const Asset>& asset = result.Value();
    return asset && asset->Kind() == kind ? asset : nullptr;
}

bool NormaliseAssetPath(std::string_view path, std::string& normalised) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    normalised.clear();
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string_view part = path.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") return false;
            partStart = i + 1;
        }
        if (i < path.size()) normalised += static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    }
    return true;
}

Result<std::string> NormalisedAssetPath(std::string_view path) {
    std::string normalised;
    normalised.reserve(path.size());
    if (!NormaliseAssetPath(path, normalised)) return Failure{fmt::format("Rejected asset path '{0}'", path)};
    return normalised;
}

}  // namespace platform::engine
