/*
 * Loads a list of assets as a chain of callbacks: each entry's success starts the next, so entries
 * never overlap. Preload handles one index per call and hands the list, the index and the caller's
 * callbacks on to the next call. The entry's own callbacks are wrapped, and run before the
 * chain's.
 */
#include "services/scenes/AbsPreloadSceneAssetsRequest.h"

#include <memory>
#include <string>
#include <utility>

namespace app {

void AbsPreloadSceneAssetsRequest::Execute(core::ResourcesLoader& resources, Progress progress, Finish finish,
                                           Failed failed) {
    Preload(resources, 0, AssetsRequests(), std::move(progress), std::move(finish), std::move(failed));
}

void AbsPreloadSceneAssetsRequest::Preload(core::ResourcesLoader& resources, std::size_t index,
                                           std::vector<core::LoadAssetRequest> request, Progress progress,
                                           Finish completeDelegate, Failed failed) {
    if (index >= request.size()) {
        // An empty list has no entry to report progress, so the full share is reported here,
        // before the finish callback.
        if (request.empty() && progress) progress(1.0f);
        if (completeDelegate) completeDelegate();
        return;
    }
    const core::LoadAssetRequest& entry = request[index];
    const float count = static_cast<float>(request.size());
    // The entry's callbacks and the count are taken before the list is moved away below.
    auto entryProgress = entry.onProgress;
    auto entryFailure = entry.onFailure;
    auto entrySuccess = entry.onSuccess;
    // The chain goes on from the success of this entry; the list travels
    // with it.
    auto rest = std::make_shared<std::vector<core::LoadAssetRequest>>(std::move(request));
    core::LoadAssetRequest step(
        (*rest)[index].resourcePath,
        [this, &resources, index, rest, progress, completeDelegate, failed, entrySuccess](auto asset) {
            if (entrySuccess) entrySuccess(asset);
            // Moves the list out of the shared holder, so `rest` must not be read after this. The
            // failure callback therefore carries its own copy of the path.
            Preload(resources, index + 1, std::move(*rest), progress, completeDelegate, failed);
        },
        [entryFailure, failed, path = (*rest)[index].resourcePath](const std::string& error) {
            if (entryFailure) entryFailure(error);
            if (failed) failed(path);
        },
        (*rest)[index].kind);
    step.AddAssetProgressDelegate([entryProgress, progress, index, count](const std::string& path, float value) {
        if (entryProgress) entryProgress(path, value);
        // Entries weigh the same whatever their size: entry 1 of 4, half loaded, gives (1 + 0.5) /
        // 4 = 0.375.
        if (progress) progress((static_cast<float>(index) + value) / count);
    });
    resources.Load(std::move(step));
}

std::vector<core::LoadAssetRequest> TestPreloadSceneAssetsRequest::AssetsRequests() {
    static const core::LoadAssetRequest::Success nothing = [](auto) {};
    return {core::LoadAssetRequest(kTemplatePath, nothing)};
}

}  // namespace app
