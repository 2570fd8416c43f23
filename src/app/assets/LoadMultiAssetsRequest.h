#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesLoader.h"

namespace app {

// Several loads made one after the other: complete once every one has
// succeeded; after a failure nothing further is loaded and the failure
// callback gets the error. Each entry's own callbacks run first.
struct LoadMultiAssetsRequest {
    using Complete = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;

    explicit LoadMultiAssetsRequest(std::vector<core::LoadAssetRequest> requests);

    // Each replaces its callback and answers the request, so calls can be chained.
    LoadMultiAssetsRequest& AddAssetCompleteDelegate(Complete callback);
    LoadMultiAssetsRequest& AddAssetFailureDelegate(Failure callback);

    std::vector<core::LoadAssetRequest> request;
    Complete onComplete;
    Failure onFailure;
};

}  // namespace app
