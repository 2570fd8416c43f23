#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/constants/AssetsVersionConfig.h"
#include "core/routines/Routines.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Result.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/http/DownloadHandler.h"
#include "platform/json/FieldTable.h"

namespace platform::http {
class HttpClient;
class HttpTransfer;
}  // namespace platform::http

namespace app {

// The downloaded asset bundles: kept in "Bundles" of the persistent data
// folder, with the list of the versions on disk in
// "Bundles/AssetBundlesDownloaded.txt" (one text in a record stream: the JSON
// array of {"bundleName", "version"}), downloaded one after the other,
// largest first, and handed out opened by name. Game thread only.
class AssetBundleManager {
public:
    using FinishCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(float progress)>;

    // One bundle recorded as on disk.
    struct AssetBundlesDownloaded {
        std::string bundleName;
        std::string version;

        AssetBundlesDownloaded() = default;
        AssetBundlesDownloaded(std::string name, std::string versionText)
            : bundleName(std::move(name)), version(std::move(versionText)) {}

        friend bool operator==(const AssetBundlesDownloaded&, const AssetBundlesDownloaded&) = default;

        static const platform::json::FieldTable<AssetBundlesDownloaded>& JsonFields();
    };

    // Writes a download into its bundle file as it arrives. Stops a body
    // larger than `maxBytes` (the table's size plus 1 MiB, and no more than
    // the free space), saying why in Refusal().
    class ToFileDownloadHandler final : public platform::http::DownloadHandler {
    public:
        // Creates or empties the file and opens it for writing.
        ToFileDownloadHandler(std::filesystem::path filepath, uint64_t maxBytes);
        ~ToFileDownloadHandler() override;

        void ReceiveContentLength(uint64_t contentLength) override;
        bool ReceiveData(const uint8_t* data, std::size_t dataLength) override;
        float GetProgress() const override;
        void CompleteContent() override;
        // Closes the file and deletes it.
        void Cancel() override;
        // None: the data goes to the file only.
        const std::string* GetData() const { return nullptr; }

        // Why the body was stopped; empty while it was not.
        const std::string& Refusal() const { return refusal_; }
        bool FileOpened() const { return fileStream_.is_open() || completed_; }

        int64_t expected = -1;
        uint64_t received = 0;
        std::filesystem::path filepath;
        bool canceled = false;

    private:
        std::ofstream fileStream_;
        uint64_t maxBytes_;
        std::string refusal_;
        bool completed_ = false;
    };

    static constexpr const char* kBundleFolder = "Bundles";
    static constexpr const char* kDownloadedListFile = "Bundles/AssetBundlesDownloaded.txt";
    // What a download may exceed its announced size by.
    static constexpr uint64_t kDownloadSlackBytes = 1024u * 1024u;

    // The folder and the client must outlive the manager.
    AssetBundleManager(platform::engine::PersistentFolder& folder, platform::http::HttpClient& http);
    ~AssetBundleManager();

    // Keeps the table; its bundles, largest first, are those of the build.
    void SetAssetBundlesData(std::shared_ptr<const config::AssetsVersionConfig> assetsVersionConfig);
    const std::vector<config::AssetsBundleData>& Bundles() const { return listAssets_; }

    // The bundles of the build whose version the list file does not hold.
    std::vector<config::AssetsBundleData> AssetBundleRequireDownload();
    bool HasDownloaded(const config::AssetsBundleData& assetsBundleData);

    // Starts a download run (a routine a scene clear does not stop):
    // downloads the required bundles one after the other, reporting the
    // run's progress 0..1 every tick and recording each bundle as soon as it
    // is on disk; then onFinish, or onError once with the first failure. A
    // callback not given does nothing. Bundles whose name is not plain are
    // logged and skipped.
    void DownloadAssetBundles(FinishCallback onFinish = {}, ErrorCallback onError = {}, ProgressCallback progress = {});

    // The opened bundle of that name, or null when it cannot be opened (also
    // remembered) or its name is not plain. Bundles stay open.
    platform::engine::BundleArchive* LoadBundle(const std::string& bundleName);

    std::filesystem::path GetDirectory() const;
    std::filesystem::path AssetBundlesDownloadedPath() const;
    // Creates the bundle folder when it is missing.
    platform::engine::Result<void> CheckDirectory();
    // The list as on disk; a missing file is written with an empty list first.
    // A file that cannot be read gives an empty list (logged).
    std::vector<AssetBundlesDownloaded> AssetBundlesDownloadedData();
    // Writes the list, replacing the file whole.
    platform::engine::Result<void> SaveDownloadedData(const std::vector<AssetBundlesDownloaded>& list);
    // Records one bundle as on disk in its version.
    void DownloadComplete(const config::AssetsBundleData& assetsBundleData);
    void Finish();

private:
    core::Routine Run(std::vector<config::AssetsBundleData> required);
    // Fails with the reason when the list file does not hold a list.
    platform::engine::Result<std::vector<AssetBundlesDownloaded>> ReadList();

    platform::engine::PersistentFolder& folder_;
    platform::http::HttpClient& http_;
    FinishCallback onFinish_;
    ErrorCallback onError_;
    ProgressCallback progress_;
    std::vector<config::AssetsBundleData> listAssets_;
    std::shared_ptr<const config::AssetsVersionConfig> assetsVersionConfig_;
    std::map<std::string, std::unique_ptr<platform::engine::BundleArchive>> dict_;
    std::vector<AssetBundlesDownloaded> assetBundlesDownloadeds_;
    // The routine holds this to find out whether the manager is still there.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace app
