/*
 * Gets one bundle file into a cache folder and hands the opened archive to the registered
 * listeners. Fetch starts Run, which goes to the network only when the cached file is missing, and
 * writes through the bundle store's ToFileDownloadHandler into a partial file that is renamed once
 * complete. Both paths then open the cached file, keep the archive in bundle_ and call the finish
 * listeners; failures go through Fail. Listeners should be added before Fetch, since a cached file
 * needs no wait.
 */
#include "app/assets/bundles/DownloadAssetBundles.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "app/assets/bundles/AssetBundleManager.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/http/HttpClient.h"

namespace app {

DownloadAssetBundles::DownloadAssetBundles(platform::http::HttpClient& http, std::filesystem::path cacheFolder)
    : http_(http), cacheFolder_(std::move(cacheFolder)) {}

DownloadAssetBundles::~DownloadAssetBundles() = default;

void DownloadAssetBundles::ListenOnFinish(FinishCallback callback) {
    // An empty callback is dropped here, as calling it later would throw.
    if (callback) onFinish_.push_back(std::move(callback));
}

void DownloadAssetBundles::ListenOnError(ErrorCallback callback) {
    if (callback) onError_.push_back(std::move(callback));
}

std::filesystem::path DownloadAssetBundles::CachedPath() const { return cacheFolder_ / (FileName() + ".0"); }

void DownloadAssetBundles::Fetch(const std::string& host) {
    // The host is given without a trailing slash: "h" gives "h/icon".
    core::KRELCoroutiner::StartCoroutine(Run(host + "/" + FileName()), false);
}

void DownloadAssetBundles::Fail(const std::string& error) {
    // Iterates over a copy, so a callback may add another listener without upsetting the loop; the
    // new one is first called next time.
    const auto callbacks = onError_;
    for (const ErrorCallback& callback : callbacks) callback(error);
}

core::Routine DownloadAssetBundles::Run(std::string url) {
    const std::weak_ptr<int> alive = lifetime_;
    std::error_code error;
    if (!std::filesystem::is_regular_file(CachedPath(), error)) {
        // Also resets `error`, which the file check above may have set because the cached copy was
        // missing.
        std::filesystem::create_directories(cacheFolder_, error);
        if (error) {
            Fail(fmt::format("Cannot make the bundle cache folder: {0}", error.message()));
            co_return;
        }
        // Fetched beside the cached copy, which only a whole bundle replaces.
        const std::filesystem::path partial = cacheFolder_ / (FileName() + ".part");
        std::string failure;
        {
            // The inner block ends the request and then the handler with its file stream before
            // the partial file is renamed or removed.
            AssetBundleManager::ToFileDownloadHandler handler(partial, kMaxFetchBytes);
            const std::unique_ptr<platform::http::HttpTransfer> request = http_.Send({url, &handler});
            while (!request->IsDone()) {
                co_await core::WaitFrames{1};
                // No member may be touched after the wait until this check has passed.
                if (alive.expired()) co_return;
            }
            failure = !handler.Refusal().empty() ? handler.Refusal() : request->Error();
        }
        // Both names lie in the same folder, so the rename need not cross file systems, and it
        // happens only after a download without failure.
        if (failure.empty()) std::filesystem::rename(partial, CachedPath(), error);
        if (failure.empty() && error) failure = fmt::format("Cannot keep the fetched bundle: {0}", error.message());
        if (!failure.empty()) {
            // Reuses `error`, whose message is already copied into `failure`.
            std::filesystem::remove(partial, error);
            Fail(failure);
            co_return;
        }
    }
    auto opened = platform::engine::BundleArchive::TryOpen(CachedPath());
    if (!opened.Ok()) {
        // A cached copy that does not open is fetched again next time.
        std::filesystem::remove(CachedPath(), error);
        Fail(opened.ErrorMessage());
        co_return;
    }
    // Replaces the archive of an earlier fetch, so a reference given to a finish callback holds
    // until the next successful fetch or the end of this object.
    bundle_ = std::move(opened).Value();
    const auto callbacks = onFinish_;
    for (const FinishCallback& callback : callbacks) callback(*bundle_);
}

}  // namespace app
