#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesLoader.h"

namespace app {

// The assets a scene change loads, one after the other, once the scene is
// active.
class AbsPreloadSceneAssetsRequest {
public:
    // The share of the list loaded so far, 0..1.
    using Progress = std::function<void(float progress)>;
    using Finish = std::function<void()>;
    // The path of the entry that failed.
    using Failed = std::function<void(const std::string& path)>;

    virtual ~AbsPreloadSceneAssetsRequest() = default;

    // In list order.
    virtual std::vector<core::LoadAssetRequest> AssetsRequests() = 0;

    // Loads the list through the resources; `finish` runs after the last
    // entry's success. An entry that fails passes its error to its own
    // failure callback, then its path to `failed`, and the chain stops there.
    // This object must outlive the chain.
    void Execute(core::ResourcesLoader& resources, Progress progress, Finish finish, Failed failed);
    void Preload(core::ResourcesLoader& resources, std::size_t index, std::vector<core::LoadAssetRequest> request,
                 Progress progress, Finish completeDelegate, Failed failed);
};

// Nothing to load.
class DefaultPreloadSceneAssetsRequest final : public AbsPreloadSceneAssetsRequest {
public:
    std::vector<core::LoadAssetRequest> AssetsRequests() override { return {}; }
};

// The developer movement test's template.
class TestPreloadSceneAssetsRequest final : public AbsPreloadSceneAssetsRequest {
public:
    static constexpr const char* kTemplatePath = "DevTools/TestMovement";

    std::vector<core::LoadAssetRequest> AssetsRequests() override;
};

}  // namespace app
