/*
 * Decides which bundles of the table are missing on disk, fetches them and opens them on request.
 * DownloadAssetBundles loads the recorded list into memory and starts the Run routine with the
 * bundles whose name and version are not in it. For each one Run gives a ToFileDownloadHandler to
 * the HTTP client, waits frame by frame, then has DownloadComplete rewrite the list file. That
 * file is what a later HasDownloaded consults, so it links one run to the next. LoadBundle works
 * apart from this list: it looks at the file itself and caches the opened archive by path.
 */
#include "app/assets/bundles/AssetBundleManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/StringRecordFile.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Mapper.h"

namespace app {

using platform::engine::Failure;
using platform::engine::Result;

const platform::json::FieldTable<AssetBundleManager::AssetBundlesDownloaded>& AssetBundleManager::AssetBundlesDownloaded::JsonFields() {
    using S = AssetBundlesDownloaded;
    // Built once, on the first call. The two strings are the JSON keys of the list file, so a
    // renamed key no longer matches lists already on disk.
    static const auto fields = platform::json::FieldTable<S>("AssetBundlesDownloaded")
                                   .Field("bundleName", &S::bundleName)
                                   .Field("version", &S::version);
    return fields;
}

AssetBundleManager::ToFileDownloadHandler::ToFileDownloadHandler(std::filesystem::path path, uint64_t maxBytes)
    : filepath(std::move(path)), maxBytes_(maxBytes) {
    // Truncating means a download starts from byte zero; nothing is resumed. A failed open does
    // not throw but leaves a refusal, which makes ReceiveData turn down the first chunk.
    fileStream_.open(filepath, std::ios::binary | std::ios::trunc);
    if (!fileStream_) refusal_ = fmt::format("Cannot write the bundle file '{0}'", filepath.filename().string());
}

AssetBundleManager::ToFileDownloadHandler::~ToFileDownloadHandler() = default;

void AssetBundleManager::ToFileDownloadHandler::ReceiveContentLength(uint64_t contentLength) {
    // Clamped because `expected` is signed and uses -1 for "not announced"; a huge length would
    // otherwise turn negative and look unknown.
    expected = static_cast<int64_t>(std::min<uint64_t>(contentLength, INT64_MAX));
}

// Returning false turns the chunk down. Both size checks come before the write, so the file does
// not grow past maxBytes_, and the first refusal is kept because later chunks stop at it.
bool AssetBundleManager::ToFileDownloadHandler::ReceiveData(const uint8_t* data, std::size_t dataLength) {
    if (data == nullptr || dataLength == 0) return false;
    if (!refusal_.empty()) return false;
    // Turns an oversized body down at its first chunk when the length was announced. With no
    // length, or 0, the running total below is the limit.
    if (expected > 0 && static_cast<uint64_t>(expected) > maxBytes_) {
        refusal_ = fmt::format("The bundle '{0}' announces {1} bytes, more than the {2} it may take",
                               filepath.filename().string(), expected, maxBytes_);
        return false;
    }
    // With a limit of 1,000 and 900 bytes received, a chunk of 100 passes and one of 101 is
    // refused whole.
    if (received + dataLength > maxBytes_) {
        refusal_ = fmt::format("The bundle '{0}' is larger than the {1} bytes it may take", filepath.filename().string(), maxBytes_);
        return false;
    }
    received += dataLength;
    // After Cancel the file is closed and deleted, so late chunks are counted but not written.
    if (!canceled) {
        fileStream_.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(dataLength));
        if (!fileStream_) {
            refusal_ = fmt::format("Cannot write the bundle file '{0}'", filepath.filename().string());
            return false;
        }
    }
    return true;
}

float AssetBundleManager::ToFileDownloadHandler::GetProgress() const {
    // An unknown length reports 0 and also avoids a division by zero. The result can pass 1 when
    // more arrives than was announced.
    if (expected <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(received) / static_cast<double>(expected));
}

void AssetBundleManager::ToFileDownloadHandler::CompleteContent() {
    fileStream_.close();
    // Closing flushes the last buffered bytes, so a write error may first show here. An earlier
    // refusal is kept, since it names the original cause.
    if (fileStream_.fail() && refusal_.empty()) refusal_ = fmt::format("Cannot write the bundle file '{0}'", filepath.filename().string());
    completed_ = true;
}

void AssetBundleManager::ToFileDownloadHandler::Cancel() {
    canceled = true;
    // Closed before the removal, because some platforms do not delete a file that is still open.
    // The error code keeps a failed removal from throwing.
    fileStream_.close();
    std::error_code error;
    std::filesystem::remove(filepath, error);
}

AssetBundleManager::AssetBundleManager(platform::engine::PersistentFolder& folder, platform::http::HttpClient& http)
    : folder_(folder), http_(http) {}

AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::SetAssetBundlesData(std::shared_ptr<const config::AssetsVersionConfig> assetsVersionConfig) {
    assetsVersionConfig_ = std::move(assetsVersionConfig);
    // A null table leaves no bundles, so nothing is then required.
    listAssets_ = assetsVersionConfig_ ? assetsVersionConfig_->GetList() : std::vector<config::AssetsBundleData>{};
}

std::filesystem::path AssetBundleManager::GetDirectory() const { return folder_.Root() / kBundleFolder; }

std::filesystem::path AssetBundleManager::AssetBundlesDownloadedPath() const { return folder_.Root() / kDownloadedListFile; }

Result<void> AssetBundleManager::CheckDirectory() {
    if (folder_.Exists(kBundleFolder)) return {};
    return folder_.CreateDirectories(kBundleFolder);
}

// Undoes SaveDownloadedData in reverse order: file bytes, then the text in the record stream, then
// the JSON array. The first stage that fails passes its message on.
Result<std::vector<AssetBundleManager::AssetBundlesDownloaded>> AssetBundleManager::ReadList() {
    auto bytes = folder_.ReadText(kDownloadedListFile);
    if (!bytes.Ok()) return Failure{bytes.ErrorMessage()};
    auto text = platform::engine::StringRecordFile::Read(bytes.Value());
    if (!text.Ok()) return Failure{text.ErrorMessage()};
    auto list = platform::json::Read<std::vector<AssetBundlesDownloaded>>(text.Value());
    if (!list.Ok()) return Failure{list.ErrorMessage()};
    return std::move(list).Value();
}

std::vector<AssetBundleManager::AssetBundlesDownloaded> AssetBundleManager::AssetBundlesDownloadedData() {
    if (auto made = CheckDirectory(); !made.Ok()) {
        core::DLog::LogError(fmt::format("Cannot make the bundle folder: {0}", made.ErrorMessage()));
        return {};
    }
    if (!folder_.Exists(kDownloadedListFile)) {
        // A failed write is just logged; the caller gets an empty list either way.
        if (auto saved = SaveDownloadedData({}); !saved.Ok()) core::DLog::LogError(saved.ErrorMessage());
        return {};
    }
    auto list = ReadList();
    if (!list.Ok()) {
        // Every bundle then counts as missing and is fetched again.
        core::DLog::LogError(fmt::format("Cannot read the downloaded bundle list '{0}': {1}", kDownloadedListFile, list.ErrorMessage()));
        return {};
    }
    return std::move(list).Value();
}

Result<void> AssetBundleManager::SaveDownloadedData(const std::vector<AssetBundlesDownloaded>& list) {
    // The list file lies inside the bundle folder, so the folder has to exist before the write.
    if (auto made = CheckDirectory(); !made.Ok()) return made;
    return folder_.WriteTextAtomic(kDownloadedListFile, platform::engine::StringRecordFile::Write(platform::json::Write(list)));
}

// Reads the list file on each call, so the answer follows the disk and not the list held in
// memory. Name and version must both match: with "ui" recorded as "3", a table entry "ui" in "4"
// counts as missing.
bool AssetBundleManager::HasDownloaded(const config::AssetsBundleData& assetsBundleData) {
    const auto list = AssetBundlesDownloadedData();
    return std::any_of(list.begin(), list.end(), [&](const AssetBundlesDownloaded& entry) {
        return entry.bundleName == assetsBundleData.bundleName && entry.version == assetsBundleData.version;
    });
}

// Keeps the order of the table's list, which becomes the download order.
std::vector<config::AssetsBundleData> AssetBundleManager::AssetBundleRequireDownload() {
    std::vector<config::AssetsBundleData> required;
    for (const config::AssetsBundleData& bundle : listAssets_) {
        if (!HasDownloaded(bundle)) required.push_back(bundle);
    }
    return required;
}

// Works on the list in memory, which DownloadAssetBundles fills from disk. Without that step the
// file would be rewritten without the bundles recorded earlier.
void AssetBundleManager::DownloadComplete(const config::AssetsBundleData& assetsBundleData) {
    auto found = std::find_if(assetBundlesDownloadeds_.begin(), assetBundlesDownloadeds_.end(),
                              [&](const AssetBundlesDownloaded& entry) { return entry.bundleName == assetsBundleData.bundleName; });
    if (found != assetBundlesDownloadeds_.end()) {
        // Replaced in place, so a name has one entry: "ui" going from "3" to "4" does not leave
        // the "3" behind.
        found->version = assetsBundleData.version;
    } else {
        assetBundlesDownloadeds_.emplace_back(assetsBundleData.bundleName, assetsBundleData.version);
    }
    // The whole list is written after each bundle, so an interrupted run keeps what it finished. A
    // failed write does not stop the run, but the bundle then still counts as missing on disk.
    if (auto saved = SaveDownloadedData(assetBundlesDownloadeds_); !saved.Ok()) {
        core::DLog::LogError(fmt::format("Cannot record the bundle '{0}': {1}", assetsBundleData.bundleName, saved.ErrorMessage()));
    }
}

// Needs a callback set by DownloadAssetBundles; calling an empty std::function throws.
void AssetBundleManager::Finish() { onFinish_(); }

void AssetBundleManager::DownloadAssetBundles(FinishCallback onFinish, ErrorCallback onError, ProgressCallback progress) {
    // Empty callbacks become ones that do nothing, so Run can call all three without checking.
    onFinish_ = onFinish ? std::move(onFinish) : FinishCallback([] {});
    onError_ = onError ? std::move(onError) : ErrorCallback([](const std::string&) {});
    progress_ = progress ? std::move(progress) : ProgressCallback([](float) {});
    // Loaded before the routine starts, because DownloadComplete adds to this list and saves it
    // whole.
    assetBundlesDownloadeds_ = AssetBundlesDownloadedData();
    core::KRELCoroutiner::StartCoroutine(Run(AssetBundleRequireDownload()), false);
}

// Takes the list by value so that it lives in the routine's frame across the waits, where `bundle`
// refers into it.
core::Routine AssetBundleManager::Run(std::vector<config::AssetsBundleData> required) {
    const std::weak_ptr<int> alive = lifetime_;
    std::string error;
    // Sizes are summed in 64 bits: a table of many large bundles cannot wrap.
    for (std::size_t count = 0; count < required.size(); ++count) {
        const config::AssetsBundleData& bundle = required[count];
        // The name becomes part of a file path, so it must not lead out of the bundle folder. A
        // skipped bundle does not fail the run and still counts in the progress total.
        if (!config::IsPlainBundleName(bundle.bundleName)) {
            core::DLog::LogError(fmt::format("Refused to download the bundle '{0}': its name is not a plain file name", bundle.bundleName));
            continue;
        }
        // A negative size counts as 0. A table size of 5,000,000 allows 6,048,576 bytes; a size of
        // -1 allows 1,048,576.
        uint64_t maxBytes = static_cast<uint64_t>(std::max(bundle.size, 0)) + kDownloadSlackBytes;
        // A free space of 0 sets no limit here; the table's size then decides alone.
        if (const uint64_t free = folder_.FreeBytes(); free > 0) maxBytes = std::min(maxBytes, free);
        // Declared before the request, which holds a pointer to it: locals are destroyed in
        // reverse order, so the request goes first.
        ToFileDownloadHandler handler(GetDirectory() / bundle.bundleName, maxBytes);
        std::unique_ptr<platform::http::HttpTransfer> request = http_.Send({bundle.GetUrl(), &handler});
        while (!request->IsDone()) {
            // Finished bundles plus the share of the current one: halfway through the second of
            // four gives (1 + 0.5) / 4 = 0.375. Bundles weigh the same whatever their size.
            progress_((static_cast<float>(count) + std::clamp(request->DownloadProgress(), 0.0f, 1.0f)) /
                      static_cast<float>(required.size()));
            co_await core::WaitFrames{1};
            // The manager may have been destroyed during the wait. This check must come before any
            // member is used again; leaving here releases the request and then the handler.
            if (alive.expired()) co_return;
        }
        // The handler's refusal goes first because it tells why the body was stopped.
        std::string failure = !handler.Refusal().empty() ? handler.Refusal() : request->Error();
        if (!failure.empty()) {
            error = std::move(failure);
            // Bundles finished before the failure stay recorded, so the next run goes on from the
            // one that failed.
            break;
        }
        DownloadComplete(bundle);
    }
    if (error.empty()) {
        Finish();
    } else {
        onError_(error);
    }
}

platform::engine::BundleArchive* AssetBundleManager::LoadBundle(const std::string& bundleName) {
    if (!config::IsPlainBundleName(bundleName)) {
        core::DLog::LogError(fmt::format("Refused to open the bundle '{0}': its name is not a plain file name", bundleName));
        return nullptr;
    }
    // The full path is the key, so the cache and the file check use the same string.
    const std::string key = (GetDirectory() / bundleName).string();
    auto found = dict_.find(key);
    if (found == dict_.end()) {
        std::error_code error;
        std::unique_ptr<platform::engine::BundleArchive> opened;
        if (std::filesystem::is_regular_file(key, error)) opened = platform::engine::BundleArchive::Open(key);
        // A null is stored too, so a name that failed is not tried again by this manager. The map
        // owns the archive, and the pointer returned stays valid while the manager lives.
        found = dict_.emplace(key, std::move(opened)).first;
    }
    return found->second.get();
}

}  // namespace app
