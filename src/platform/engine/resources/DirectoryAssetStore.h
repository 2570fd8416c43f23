#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/LiveSerial.h"
#include "platform/engine/resources/AssetStore.h"

namespace platform::engine {

class MainThreadQueue;

// The content of a folder (the game's data/), by resource path:
// - a template "Fx/Hit" is templates/Fx/Hit.json;
// - a text "config/Hero" is config/Hero.txt, else config/Hero.json, else
//   a descriptor beside the templates, templates/config/Hero.txt.
// The folder is indexed once, at construction, by lower-cased path; two
// files whose paths differ only by case are logged as an error and the first
// in path order is used. Loaded assets are kept until ReleaseUnused, so a
// load of a path loaded before reads nothing and allocates nothing; nor does
// a load of a path with no file, which the index answers each time.
// Asynchronous loads are answered through the main-thread queue, so each
// answer comes at the queue's next drain, in request order.
class DirectoryAssetStore final : public AssetStore {
public:
    // `leftOut` names files of the folder (relative, with '/', matched
    // without regard to case) that the store treats as not there.
    DirectoryAssetStore(std::filesystem::path root, MainThreadQueue& queue, const std::set<std::string>& leftOut = {});

    AssetResult LoadAsset(std::string_view path, AssetKind kind) override;
    void LoadAssetAsync(std::string_view path, AssetKind kind, AssetCallback onDone) override;
    void ReleaseUnused() override;
    std::vector<std::string> TemplatePaths() const override;

private:
    // The file for a path of a kind, or null when none.
    const std::filesystem::path* Locate(const std::string& normalised, AssetKind kind);
    AssetResult Read(std::string path, const std::filesystem::path& file, AssetKind kind) const;
    // Answers the oldest asynchronous load.
    void AnswerOldest();

    std::filesystem::path root_;
    MainThreadQueue& queue_;
    std::map<std::string, std::filesystem::path> files_;  // lower-cased relative path -> file
    // Per kind, by normalised path: the loaded asset.
    std::array<std::map<std::string, std::shared_ptr<const Asset>, std::less<>>, static_cast<std::size_t>(AssetKind::Template) + 1>
        loaded_;
    std::string normalised_;  // the storage each look-up reuses
    std::string fileKey_;     // the storage Locate's keys reuse
    // The asynchronous loads not answered yet, oldest first: a ring of
    // `pendingCount_` loads from `pendingHead_`, whose records are reused,
    // and their paths back to back in one text, the oldest's from
    // `pendingPathsHead_`, whose room is reused from its start whenever no
    // load waits. So a load allocates nothing once as many loads and as many
    // bytes of paths were waiting at once before. The queue runs one answer
    // per load, in post order, which is the ring's order.
    struct PendingLoad {
        std::size_t pathLength = 0;
        AssetKind kind = AssetKind::Template;
        AssetCallback onDone;
    };
    std::vector<PendingLoad> pendingLoads_;
    std::size_t pendingHead_ = 0;
    std::size_t pendingCount_ = 0;
    std::string pendingPaths_;
    std::size_t pendingPathsHead_ = 0;
    LiveSerial serial_{this};  // answers posted after the store goes find no store and are dropped
};

}  // namespace platform::engine
