#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/routines/Routines.h"

namespace platform::engine {
class BundleArchive;
}
namespace platform::http {
class HttpClient;
}

namespace app {

// Fetches the icon bundle straight from a host, apart from the download run
// of the bundle store. Kept in the cache folder as version 0: a bundle once
// fetched is opened from there and never fetched again. Nothing in the game
// starts a fetch. Game thread only.
class DownloadAssetBundles {
public:
    using FinishCallback = std::function<void(platform::engine::BundleArchive& bundle)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // The largest icon bundle a fetch accepts.
    static constexpr uint64_t kMaxFetchBytes = 64u * 1024u * 1024u;

    // The client must outlive the object; the cache folder is made when a
    // fetch needs it.
    DownloadAssetBundles(platform::http::HttpClient& http, std::filesystem::path cacheFolder);
    ~DownloadAssetBundles();

    // Each adds a callback; every one added runs, in the order added.
    void ListenOnFinish(FinishCallback callback);
    void ListenOnError(ErrorCallback callback);
    // Starts fetching host + "/" + FileName() as a routine a scene clear does
    // not stop; then the finish callbacks with the opened bundle, or the
    // error callbacks with why not.
    void Fetch(const std::string& host);
    static std::string FileName() { return "icon"; }

    // The cached copy's path.
    std::filesystem::path CachedPath() const;

private:
    core::Routine Run(std::string url);
    void Fail(const std::string& error);

    platform::http::HttpClient& http_;
    std::filesystem::path cacheFolder_;
    std::vector<FinishCallback> onFinish_;
    std::vector<ErrorCallback> onError_;
    std::unique_ptr<platform::engine::BundleArchive> bundle_;
    // Expires with the download: answers that arrive later do nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace app
