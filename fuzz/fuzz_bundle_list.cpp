// The bundle store's list of downloaded bundles,
// "Bundles/AssetBundlesDownloaded.txt" in the data folder, as the store
// reads it before every download run. An input that starts with a zero byte
// is the file's bytes (the record stream); any other is the text the file
// holds, written into a record stream as the store writes it. Every bundle
// on the list the store answers counts as downloaded in its version; the
// list saved reads back the same, and a bundle recorded afterwards joins it
// (or moves its version) without losing any other. A file that does not read
// is an empty list, never a crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzHttp.h"
#include "app/assets/bundles/AssetBundleManager.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/StringRecordFile.h"
#include "platform/engine/loop/ManualTimeSource.h"

namespace {

using app::AssetBundleManager;
using Downloaded = AssetBundleManager::AssetBundlesDownloaded;

// Held to the end of the run, so its folder goes at exit.
std::unique_ptr<fuzz::ScratchFolder> scratch;
std::unique_ptr<platform::engine::PersistentFolder> folder;

config::AssetsBundleData Bundle(const std::string& name, const std::string& version) {
    return config::AssetsBundleData{name, "local://bundles", "cdn", version, 1};
}

std::string FileBytes(std::string_view input) {
    if (!input.empty() && input[0] == '\0') return std::string(input);
    return platform::engine::StringRecordFile::Write(input);
}

// The list as the store holds it for a download run: read from the file
// when the run starts (a run with no bundle to fetch ends at once).
void StartRun(AssetBundleManager& store) {
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    core::KRELCoroutiner::UseTime(time);
    bool finished = false;
    store.DownloadAssetBundles([&finished] { finished = true; });
    core::KRELCoroutiner::DestroyHost();
    fuzz::Expect(finished, "a run with no bundle to fetch finishes at once");
}

void CheckRecorded(AssetBundleManager& store, const std::vector<Downloaded>& list) {
    const std::string name = list.empty() ? std::string("fuzz_bundle") : list.front().bundleName;
    const auto bundle = Bundle(name, "fuzz-recorded");
    StartRun(store);
    store.DownloadComplete(bundle);
    const std::vector<Downloaded> after = store.AssetBundlesDownloadedData();
    fuzz::Expect(store.HasDownloaded(bundle), "a bundle recorded counts as downloaded in its version");
    std::size_t kept = 0;
    for (const Downloaded& entry : list) {
        if (entry.bundleName == name) continue;
        ++kept;
        fuzz::Expect(store.HasDownloaded(Bundle(entry.bundleName, entry.version)),
                     "recording a bundle keeps every other on the list");
    }
    fuzz::Expect(after.size() >= kept + 1, "recording a bundle loses no entry of another");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    scratch = std::make_unique<fuzz::ScratchFolder>();
    folder = std::move(platform::engine::PersistentFolder::Open(scratch->Path() / "data")).Value();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    fuzz::Expect(folder->CreateDirectories(AssetBundleManager::kBundleFolder).Ok(), "the bundle folder is made");
    fuzz::Expect(folder->WriteTextAtomic(AssetBundleManager::kDownloadedListFile, FileBytes(input)).Ok(),
                 "the list file is written");

    fuzz::AnsweringHttpClient http;
    AssetBundleManager store(*folder, http);
    const std::vector<Downloaded> list = store.AssetBundlesDownloadedData();
    for (const Downloaded& entry : list) {
        fuzz::Expect(store.HasDownloaded(Bundle(entry.bundleName, entry.version)),
                     "a bundle on the list counts as downloaded in its version");
    }

    fuzz::Expect(store.SaveDownloadedData(list).Ok(), "the list saves");
    fuzz::Expect(store.AssetBundlesDownloadedData() == list, "the list saved reads back the same");
    CheckRecorded(store, list);
    return 0;
}
