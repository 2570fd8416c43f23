#include "platform/engine/resources/AssetStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/LogSink.h"

namespace platform::engine {
namespace {

// A part of a resource path between slashes: neither empty nor a step to
// the same or the parent folder.
bool AcceptedPart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

}  // namespace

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
    if (path.size() >= 2 && path[1] == ':') return false;
    // One pass: each part between slashes is checked as its end is reached,
    // and the characters are lowered straight into the kept storage. The
    // game never changes the C locale, where only A-Z have lower cases.
    normalised.resize(path.size());
    char* out = normalised.data();
    std::size_t partStart = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '\\' || c == '\0') return false;
        if (c == '/') {
            if (!AcceptedPart(path.substr(partStart, i - partStart))) return false;
            partStart = i + 1;
        }
        out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return AcceptedPart(path.substr(partStart));
}

Result<std::string> NormalisedAssetPath(std::string_view path) {
    std::string normalised;
    normalised.reserve(path.size());
    if (!NormaliseAssetPath(path, normalised)) return Failure{fmt::format("Rejected asset path '{0}'", path)};
    return normalised;
}

}  // namespace platform::engine
