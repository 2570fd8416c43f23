#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/resources/AssetStore.h"

namespace test_support {

// An asset store for tests: serves the assets it was given at once, and
// holds every asynchronous request until the test answers it, in any order,
// with its asset or with a failure.
class QueuedAssetStore final : public ::platform::engine::AssetStore {
public:
    // Served by path (as given) and kind.
    void Add(std::shared_ptr<const ::platform::engine::Asset> asset);

    ::platform::engine::AssetResult LoadAsset(std::string_view path, ::platform::engine::AssetKind kind) override;
    void LoadAssetAsync(std::string_view path, ::platform::engine::AssetKind kind,
                        ::platform::engine::AssetCallback onDone) override;
    void ReleaseUnused() override { ++releases; }
    // The paths of the templates added, in path order.
    std::vector<std::string> TemplatePaths() const override {
        std::vector<std::string> paths;
        for (const auto& [key, asset] : assets_)
            if (key.second == ::platform::engine::AssetKind::Template) paths.push_back(key.first);
        return paths;
    }

    // The loads asked for at once (LoadAsset), in call order.
    const std::vector<std::pair<std::string, ::platform::engine::AssetKind>>& LoadedAtOnce() const { return loadedAtOnce_; }

    // Requests not answered yet, in request order.
    std::size_t PendingCount() const { return pending_.size(); }
    const std::string& PendingPath(std::size_t index) const { return pending_.at(index).path; }
    // Answers one request (by its index among the pending ones) with its
    // asset, or with a failure when it has none.
    void Deliver(std::size_t index);
    void Fail(std::size_t index, const std::string& error);
    void DeliverAll();

    int releases = 0;

private:
    struct Request {
        std::string path;
        ::platform::engine::AssetKind kind;
        ::platform::engine::AssetCallback onDone;
    };
    Request Take(std::size_t index);
    ::platform::engine::AssetResult Find(std::string_view path, ::platform::engine::AssetKind kind) const;

    std::map<std::pair<std::string, ::platform::engine::AssetKind>, std::shared_ptr<const ::platform::engine::Asset>> assets_;
    std::vector<Request> pending_;
    std::vector<std::pair<std::string, ::platform::engine::AssetKind>> loadedAtOnce_;
};

}  // namespace test_support
