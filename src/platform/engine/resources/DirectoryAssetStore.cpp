/*
 * Serves assets from an index of lower-cased relative paths that the constructor builds and
 * nothing changes later. A synchronous load normalises the path, looks in the kind's cache, then
 * in the index, and reads the file only when both steps call for it. An asynchronous load is
 * queued in a ring with one posted task, and that task runs the same synchronous load for
 * whichever request is oldest. The scratch strings, cache and ring are shared without locks, so
 * calls must not overlap across threads.
 */
#include "platform/engine/resources/DirectoryAssetStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/LogSink.h"
#include "platform/TextCase.h"
#include "platform/WholeFile.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace platform::engine {

DirectoryAssetStore::DirectoryAssetStore(std::filesystem::path root, MainThreadQueue& queue,
                                         const std::set<std::string>& leftOut)
    : root_(std::move(root)), queue_(queue) {
    std::set<std::string> absent;
    for (const std::string& file : leftOut) absent.insert(LowerCaseText(file));
    std::error_code error;
    std::vector<std::string> relatives;
    for (std::filesystem::recursive_directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string relative = it->path().lexically_relative(root_).generic_string();
        if (!absent.contains(LowerCaseText(relative))) relatives.push_back(std::move(relative));
    }
    // A failed walk is logged but not fatal: the files gathered before the error are still indexed
    // below.
    if (error) {
        Log().Write(LogSink::Level::Error, fmt::format("Cannot read the content folder '{0}': {1}", root_.string(), error.message()));
    }
    // Directory iteration has no fixed order, so sorting decides which of two files differing by
    // case wins: "A.txt" sorts before "a.txt", and emplace keeps the first.
    std::sort(relatives.begin(), relatives.end());
    for (const std::string& relative : relatives) {
        const auto [where, added] = files_.emplace(LowerCaseText(relative), root_ / relative);
        if (!added) {
            Log().Write(LogSink::Level::Error,
                        fmt::format("Content files '{0}' and '{1}' differ only by case: '{1}' is ignored",
                                    where->second.lexically_relative(root_).generic_string(), relative));
        }
    }
}

// The pointer returned leads into the index, so it stays good as long as the store does. Keys are
// built in lower case to match the index, and each look-up overwrites the previous key.
const std::filesystem::path* DirectoryAssetStore::Locate(const std::string& normalised, AssetKind kind) {
    auto find = [&](std::string_view folder, std::string_view extension) -> const std::filesystem::path* {
        fileKey_.assign(folder).append(normalised).append(extension);
        const auto found = files_.find(fileKey_);
        return found == files_.end() ? nullptr : &found->second;
    };
    switch (kind) {
        case AssetKind::Template: return find("templates/", ".json");
        case AssetKind::Text: {
            // Text descriptors that sit with the templates (materials) are
            // found by their resource path too.
            if (const auto* file = find("", ".txt")) return file;
            if (const auto* file = find("", ".json")) return file;
            return find("templates/", ".txt");
        }
    }
    return nullptr;
}

// The path is the caller's own spelling and ends up in the asset; the file is the one on disk. A
// parse failure passes on only its message, since the result type differs.
AssetResult DirectoryAssetStore::Read(std::string path, const std::filesystem::path& file, AssetKind kind) const {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return Failure{fmt::format("Cannot read {0} '{1}' from '{2}'", AssetKindName(kind), path, file.string())};
    switch (kind) {
        case AssetKind::Template: {
            auto parsed = SceneTemplate::Parse(std::move(path), *text);
            if (!parsed.Ok()) return Failure{parsed.ErrorMessage()};
            return std::shared_ptr<const Asset>(std::move(parsed).Value());
        }
        case AssetKind::Text: return std::shared_ptr<const Asset>(std::make_shared<TextAsset>(std::move(path), std::move(*text)));
    }
    return Failure{fmt::format("Unknown asset kind for '{0}'", path)};
}

AssetResult DirectoryAssetStore::LoadAsset(std::string_view path, AssetKind kind) {
    if (!NormaliseAssetPath(path, normalised_)) return Failure{fmt::format("Rejected asset path '{0}'", path)};
    // Each kind has its own cache, so a text and a template of one path do not collide. The array
    // is sized from Template's value, so Template must stay the highest kind.
    auto& loaded = loaded_[static_cast<std::size_t>(kind)];
    if (const auto cached = loaded.find(normalised_); cached != loaded.end()) return cached->second;
    // An absence is not remembered: the folder's index answers it again
    // without allocating, and monsters ask for absent materials at spawns.
    const std::filesystem::path* file = Locate(normalised_, kind);
    // Success with a null asset means "no such file", which callers must tell apart from a
    // failure.
    if (file == nullptr) return std::shared_ptr<const Asset>();
    AssetResult read = Read(std::string(path), *file, kind);
    // Only successes are kept, so a file that failed to read or parse is tried again at the next
    // load.
    if (read.Ok()) loaded.emplace(normalised_, read.Value());
    return read;
}

void DirectoryAssetStore::LoadAssetAsync(std::string_view path, AssetKind kind, AssetCallback onDone) {
    if (pendingCount_ == 0) {
        pendingPaths_.clear();
        pendingPathsHead_ = 0;
    } else if (pendingPathsHead_ > pendingPaths_.size() / 2) {
        // Mostly answered paths: the waiting ones move to the front, so that
        // loads posted by answers, drain after drain, do not grow the text.
        pendingPaths_.erase(0, pendingPathsHead_);
        pendingPathsHead_ = 0;
    }
    // With 4 records, all waiting from index 3, the order 3, 0, 1, 2 is rotated to 0, 1, 2, 3. The
    // ring then grows to 8, and the new load goes to index 4. Growing without the rotation would
    // put empty records in the middle of the queue.
    if (pendingCount_ == pendingLoads_.size()) {
        // Full: the oldest first again, then room for as many more.
        std::rotate(pendingLoads_.begin(), pendingLoads_.begin() + static_cast<std::ptrdiff_t>(pendingHead_),
                    pendingLoads_.end());
        pendingHead_ = 0;
        pendingLoads_.resize(std::max<std::size_t>(4, 2 * pendingLoads_.size()));
    }
    // Taken only after any growth, which would leave the reference dangling. With head 3 and 2
    // waiting in a ring of 4, the free record is (3 + 2) % 4 = 1.
    PendingLoad& load = pendingLoads_[(pendingHead_ + pendingCount_) % pendingLoads_.size()];
    load.pathLength = path.size();
    pendingPaths_.append(path);
    load.kind = kind;
    load.onDone = std::move(onDone);
    ++pendingCount_;
    // The task carries a serial instead of a pointer because it may run after the store is gone.
    // It names no load: one task per load keeps the two in step.
    queue_.Post([serial = serial_.Serial()] {
        if (auto* store = LiveSerial::Find<DirectoryAssetStore>(serial)) store->AnswerOldest();
    });
}

void DirectoryAssetStore::AnswerOldest() {
    // Taken off the ring first, so that whatever the load or the answer
    // does (throw, load again, let the store go), the next answer is the
    // next load's. Neither the record nor the path, read in place, is
    // written before the answer: only a load posted from it could.
    PendingLoad& load = pendingLoads_[pendingHead_];
    pendingHead_ = (pendingHead_ + 1) % pendingLoads_.size();
    --pendingCount_;
    const std::string_view path(pendingPaths_.data() + pendingPathsHead_, load.pathLength);
    pendingPathsHead_ += load.pathLength;
    const AssetKind kind = load.kind;
    // Moved to a local because the callback may post a load that grows the ring, or may destroy
    // the store.
    AssetCallback onDone = std::move(load.onDone);
    load.onDone = nullptr;
    AssetResult result = LoadAsset(path, kind);
    // Here an absent file becomes a failure, unlike in the synchronous load, so a successful
    // answer always has an asset.
    if (result.Ok() && !result.Value()) result = Failure{fmt::format("No {0} at '{1}'", AssetKindName(kind), path)};
    // This stays last: no member may be touched once the callback has run.
    if (onDone) onDone(std::move(result));
}

void DirectoryAssetStore::ReleaseUnused() {
    // A count of 1 means the cache is the only holder; an asset still in use elsewhere stays and
    // keeps being shared.
    for (auto& loaded : loaded_) std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<std::string> DirectoryAssetStore::TemplatePaths() const {
    const std::filesystem::path templates = root_ / "templates";
    std::vector<std::filesystem::path> found;
    for (const auto& [key, file] : files_) {
        // Matching uses the lower-cased key, while the result comes from the file's path and so
        // keeps its case on disk: templates/Fx/Hit.json gives "Fx/Hit".
        if (key.starts_with("templates/") && key.ends_with(".json")) {
            found.push_back(file.lexically_relative(templates).replace_extension());
        }
    }
    // Paths compare part by part, so "Fx/Hit" comes before "Fx-old/A"; as plain strings they would
    // be the other way round.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const auto& path : found) paths.push_back(path.generic_string());
    return paths;
}

}  // namespace platform::engine
