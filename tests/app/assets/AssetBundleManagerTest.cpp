/*
 * Drives the bundle manager through downloads without a network: replies are scripted per URL,
 * time is advanced by hand and coroutines resume once per tick. A run compares the version table
 * with the recorded list, fetches what differs and records each bundle as it completes, which is
 * what lets a retry skip finished ones. The tests look at the outcome from several sides:
 * callbacks, requests sent, the list file's bytes and the files on disk. The last test covers the
 * separate icon fetch, which keeps its own cached copy.
 */
#include "app/assets/bundles/AssetBundleManager.h"
#include "app/assets/bundles/DownloadAssetBundles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/StringRecordFile.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/resources/BundleArchive.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/http/ScriptedHttpClient.h"

namespace app {
namespace GAME_FILE_LOCAL {

using Downloaded = AssetBundleManager::AssetBundlesDownloaded;

// The size is the table's claim, not the length of the body served. It decides the download order
// and bounds what a body may take, and several tests serve a shorter body on purpose.
config::AssetsBundleData Bundle(std::string name, std::string version, int32_t size) {
    return config::AssetsBundleData{name, "local://bundles", "cdn", std::move(version), size};
}

std::shared_ptr<config::AssetsVersionConfig> Table(const std::vector<config::AssetsBundleData>& bundles) {
    auto table = std::make_shared<config::AssetsVersionConfig>();
    for (const auto& bundle : bundles) table->assets.Set(bundle.bundleName, bundle);
    return table;
}

// Binary mode matters for the byte comparisons, as text mode would translate line endings on
// Windows. A missing file reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The coroutine host is shared beyond the fixture. The constructor body gives it the manual clock
// once the members exist, and the destructor body drops it before they are destroyed, so no
// routine outlives the manager, client or clock it uses.
class BundleStore : public testing::Test {
protected:
    BundleStore() { core::KRELCoroutiner::UseTime(time); }
    ~BundleStore() override { core::KRELCoroutiner::DestroyHost(); }

    // The client is polled before the coroutines resume, so a routine sees in the same tick the
    // data that arrived in it. Each tick is 0.02 seconds of manual time.
    void Tick() {
        http.Poll();
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
    }
    // Runs a download to its end, keeping every progress report.
    void RunDownload(int maxTicks = 50) {
        // Results of an earlier run are cleared so that a test can download twice. The loop ends
        // on the first finish or error; if neither comes within maxTicks, it returns with finished
        // at 0 and no errors, which the caller's expectations then catch.
        finished = 0;
        errors.clear();
        progress.clear();
        manager.DownloadAssetBundles([this] { ++finished; }, [this](const std::string& error) { errors.push_back(error); },
                                     [this](float value) { progress.push_back(value); });
        for (int i = 0; i < maxTicks && finished == 0 && errors.empty(); ++i) Tick();
    }
    // The body argument replaces whatever body the reply carried, while its other settings, such
    // as block size or status, are kept. Scripting the same URL again sets the reply for a retry.
    void Serve(const config::AssetsBundleData& bundle, std::string body, test_support::ScriptedHttpClient::Reply reply = {}) {
        reply.body = std::move(body);
        http.Script(bundle.GetUrl(), reply);
    }
    std::vector<Downloaded> List() { return manager.AssetBundlesDownloadedData(); }

    // The order of these members matters: the folder opens inside temp, the manager takes the
    // folder and the client, and the manual time source takes the clock. Each must be constructed
    // before the one that uses it.
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    test_support::ScriptedHttpClient http;
    AssetBundleManager manager{*folder, http};
    platform::engine::ManualMonotonicClock real;
    platform::engine::ManualTimeSource time{real};
    int finished = 0;
    std::vector<std::string> errors;
    std::vector<float> progress;
};

TEST_F(BundleStore, TheFirstReadWritesAnEmptyListInTheRecordLayout) {
    EXPECT_TRUE(List().empty());
    const std::string bytes = ReadFile(temp.Path() / "Bundles" / "AssetBundlesDownloaded.txt");
    // The literal contains zero bytes, so its length is passed explicitly; otherwise the string
    // would end at the first one. The 26 bytes are 17 leading ones, 5 before the text, 1 for its
    // length, 2 for [] and the end byte.
    EXPECT_EQ(bytes, std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
                                 "\x06\x01\x00\x00\x00\x02[]\x0b",
                                 26));
}

TEST_F(BundleStore, RecordsABundleAsOneJsonTextInTheEnvelope) {
    manager.DownloadComplete(Bundle("ui", "3", 30));
    const std::string bytes = ReadFile(temp.Path() / "Bundles" / "AssetBundlesDownloaded.txt");
    const std::string json = R"([{"bundleName":"ui","version":"3"}])";
    EXPECT_EQ(bytes, platform::engine::StringRecordFile::Write(json));
    EXPECT_EQ(bytes.substr(17, 5), std::string("\x06\x01\x00\x00\x00", 5));
    // This JSON is 35 bytes long, so its length fits in the single byte at offset 22.
    EXPECT_EQ(static_cast<unsigned char>(bytes[22]), json.size());
    EXPECT_EQ(bytes.back(), '\x0b');
}

TEST_F(BundleStore, AnOldTailAfterTheEndByteIsIgnored) {
    manager.SaveDownloadedData({}).Value();
    const std::string longer =
        platform::engine::StringRecordFile::Write(R"([{"bundleName":"ui","version":"1"},{"bundleName":"icon","version":"2"}])");
    const std::string shorter = platform::engine::StringRecordFile::Write(R"([{"bundleName":"ui","version":"1"}])");
    // Builds what remains when a shorter list is written over a longer one without truncating the
    // file: the complete short record, followed by the longer record's bytes from that position
    // on.
    temp.Write("Bundles/AssetBundlesDownloaded.txt", shorter + longer.substr(shorter.size()));
    EXPECT_EQ(List(), (std::vector<Downloaded>{{"ui", "1"}}));
}

TEST_F(BundleStore, AListFileThatDoesNotReadCountsAsNothingDownloaded) {
    temp.Write("Bundles/AssetBundlesDownloaded.txt", "not a record stream");
    test_support::LogCapture log;
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(log.CountErrors("Cannot read the downloaded bundle list"), 1);
}

TEST_F(BundleStore, AnotherVersionIsNotDownloadedAndIsReplacedAfterTheDownload) {
    manager.SetAssetBundlesData(Table({Bundle("ui", "2", 30), Bundle("icon", "1", 12)}));
    manager.SaveDownloadedData({{"ui", "1"}, {"icon", "1"}}).Value();
    // Any difference from the recorded version counts: ui is recorded as 1 but listed as 2, while
    // icon matches at 1 and is left out. After the download, ui's entry is changed where it
    // stands, so the list keeps its order and gains no duplicate.
    const auto required = manager.AssetBundleRequireDownload();
    ASSERT_EQ(required.size(), 1u);
    EXPECT_EQ(required[0].bundleName, "ui");
    Serve(Bundle("ui", "2", 30), std::string(30, 'u'));
    RunDownload();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(List(), (std::vector<Downloaded>{{"ui", "2"}, {"icon", "1"}}));
    EXPECT_EQ(ReadFile(temp.Path() / "Bundles" / "ui"), std::string(30, 'u'));
}

TEST_F(BundleStore, ThreeBundlesReportProgressInThirdsLargestFirst) {
    const auto a = Bundle("a", "1", 300000), b = Bundle("b", "1", 200000), c = Bundle("c", "1", 100000);
    // The table is filled as c, a, b, so the request order a, b, c can only come from the sizes.
    // Every bundle counts for a third of the progress whatever its size. The 100000 byte bodies
    // arrive in blocks of 50000, so one block of b is half of it.
    manager.SetAssetBundlesData(Table({c, a, b}));
    test_support::ScriptedHttpClient::Reply blocks;
    blocks.blockBytes = 50000;
    Serve(a, std::string(100000, 'a'), blocks);
    Serve(b, std::string(100000, 'b'), blocks);
    Serve(c, std::string(100000, 'c'), blocks);
    RunDownload();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(http.Sent(), (std::vector<std::string>{a.GetUrl(), b.GetUrl(), c.GetUrl()}));
    // While the second loads, halfway: 1/3 + 1/3 * 1/2.
    EXPECT_NE(std::find_if(progress.begin(), progress.end(), [](float p) { return std::abs(p - 0.5f) < 1e-6f; }), progress.end());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 1.0f);
    EXPECT_EQ(List(), (std::vector<Downloaded>{{"a", "1"}, {"b", "1"}, {"c", "1"}}));
}

TEST_F(BundleStore, NothingRequiredFinishesInsideTheCall) {
    manager.SetAssetBundlesData(Table({}));
    // No tick follows, so the finish callback must already have run when the call returns. The
    // error and progress callbacks may be left out.
    manager.DownloadAssetBundles([this] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(http.Sent().empty());
}

TEST_F(BundleStore, AFailedSecondBundleStopsTheRunAndARetryResumesAfterTheFirst) {
    const auto a = Bundle("a", "1", 30), b = Bundle("b", "1", 20), c = Bundle("c", "1", 10);
    manager.SetAssetBundlesData(Table({a, b, c}));
    Serve(a, "aaa");
    Serve(b, "bb", test_support::ScriptedHttpClient::Reply{}.WithStatus(503).WithError("HTTP error 503"));
    Serve(c, "c");
    RunDownload();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"HTTP error 503"}));
    // The extra ticks give a stopped run the chance to report its error again or to request c; it
    // must do neither.
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(errors.size(), 1u);  // once
    EXPECT_EQ(http.Sent(), (std::vector<std::string>{a.GetUrl(), b.GetUrl()}));
    EXPECT_EQ(List(), (std::vector<Downloaded>{{"a", "1"}}));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "Bundles" / "b"));  // the partial file stays, unrecorded

    Serve(b, "bb");
    RunDownload();
    EXPECT_EQ(finished, 1);
    // Sent covers both runs: a and b from the first, then b and c. Bundle a is not requested again
    // because the first run had already recorded it.
    EXPECT_EQ(http.Sent(), (std::vector<std::string>{a.GetUrl(), b.GetUrl(), b.GetUrl(), c.GetUrl()}));
    EXPECT_EQ(List(), (std::vector<Downloaded>{{"a", "1"}, {"b", "1"}, {"c", "1"}}));
}

TEST_F(BundleStore, ABodyWithoutALengthShowsNoProgressUntilItIsDone) {
    const auto a = Bundle("a", "1", 200000);
    manager.SetAssetBundlesData(Table({a}));
    // The body comes in four blocks, three of 65536 bytes and one of 3392, so progress is reported
    // along the way. With no announced length there is nothing to divide by, and the value stays
    // at 0.
    Serve(a, std::string(200000, 'x'), test_support::ScriptedHttpClient::Reply{}.WithoutLength().WithBlockBytes(65536));
    RunDownload();
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](float p) { return p == 0.0f; }));
    EXPECT_EQ(ReadFile(temp.Path() / "Bundles" / "a").size(), 200000u);
}

TEST_F(BundleStore, ABodyLargerThanItsSizeAndASlackIsRefused) {
    const auto a = Bundle("a", "1", 10);
    manager.SetAssetBundlesData(Table({a}));
    // The limit is the table's size plus the slack, 10 + 1048576 = 1048586, and this body is one
    // byte longer. With no length announced, the excess shows only as the data comes in.
    Serve(a, std::string(AssetBundleManager::kDownloadSlackBytes + 11, 'x'), test_support::ScriptedHttpClient::Reply{}.WithoutLength());
    RunDownload(100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("larger than the 1048586 bytes it may take"), std::string::npos) << errors[0];
    EXPECT_TRUE(List().empty());

    // The same body now announces its length, and the refusal names that length instead. One error
    // is expected again because RunDownload cleared the first.
    Serve(a, std::string(AssetBundleManager::kDownloadSlackBytes + 11, 'x'));
    RunDownload(100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("announces 1048587 bytes"), std::string::npos) << errors[0];
}

TEST_F(BundleStore, ACanceledDownloadDeletesItsFile) {
    manager.CheckDirectory().Value();
    const auto path = temp.Path() / "Bundles" / "a";
    // The handler is driven directly here, without a client. After 3 of the 6 announced bytes
    // progress is 0.5; the 100 is the most it may take and plays no part in that. An empty block
    // is answered with false.
    AssetBundleManager::ToFileDownloadHandler handler(path, 100);
    const std::string data = "abc";
    handler.ReceiveContentLength(6);
    EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
    EXPECT_FLOAT_EQ(handler.GetProgress(), 0.5f);
    EXPECT_FALSE(handler.ReceiveData(nullptr, 0));
    EXPECT_EQ(handler.GetData(), nullptr);
    handler.Cancel();
    EXPECT_FALSE(std::filesystem::exists(path));
    // Data arriving after the cancel is still accepted, but it must not create the file again.
    EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(data.data()), data.size()));  // counted, not written
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(BundleStore, ABundleNameThatIsNotPlainIsRefusedAndNothingIsWritten) {
    // The refused bundle is the larger one, so its turn comes first. That shows a refusal is
    // logged and skipped: the run goes on to the next bundle and still finishes, unlike a failed
    // request, which stops it.
    const auto evil = Bundle("../evil", "1", 10), fine = Bundle("fine", "1", 5);
    manager.SetAssetBundlesData(Table({evil, fine}));
    Serve(evil, "x");
    Serve(fine, "y");
    test_support::LogCapture log;
    RunDownload();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.CountErrors("Refused to download the bundle '../evil'"), 1);
    EXPECT_EQ(http.Sent(), (std::vector<std::string>{fine.GetUrl()}));
    // From inside Bundles, "../evil" would land here, directly under the temporary folder.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "evil"));
    EXPECT_EQ(manager.LoadBundle("../evil"), nullptr);
    EXPECT_EQ(manager.LoadBundle("a/b"), nullptr);
}

TEST_F(BundleStore, OpensABundleOnceAndRemembersOneThatCannotBeOpened) {
    manager.CheckDirectory().Value();
    temp.Write("Bundles/ui", platform::engine::BundleArchive::Pack({{"assets/resources/guiprefabs/a.json", "{}"}}).Value());
    temp.Write("Bundles/broken", "not an archive");
    platform::engine::BundleArchive* ui = manager.LoadBundle("ui");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(manager.LoadBundle("ui"), ui);
    test_support::LogCapture log;
    EXPECT_EQ(manager.LoadBundle("broken"), nullptr);
    // The file is now a valid archive, so the null below can only come from the remembered failure
    // and not from another attempt to open it. The log likewise holds one error for the two loads.
    temp.Write("Bundles/broken", platform::engine::BundleArchive::Pack({}).Value());
    EXPECT_EQ(manager.LoadBundle("broken"), nullptr);  // remembered
    EXPECT_EQ(manager.LoadBundle("missing"), nullptr);
    EXPECT_EQ(log.CountErrors("Cannot open bundle 'broken'"), 1);
}

// The icon fetch: every finish callback gets the opened bundle, which is
// kept as version 0 and opened from there the next time without a request;
// a failed or unreadable fetch reaches every error callback and keeps nothing.
TEST_F(BundleStore, TheIconFetchKeepsItsBundleAndReportsFailuresToEveryListener) {
    const std::string host = "local://bundles/fetch";
    DownloadAssetBundles fetch(http, temp.Path() / "Bundles" / "Cache");
    std::vector<std::string> seen;
    fetch.ListenOnFinish([&](platform::engine::BundleArchive& bundle) { seen.push_back("a " + bundle.AssetNames().front()); });
    fetch.ListenOnFinish([&](platform::engine::BundleArchive& bundle) { seen.push_back("b " + bundle.AssetNames().front()); });
    fetch.ListenOnError([&](const std::string& error) { seen.push_back("error " + error); });
    fetch.ListenOnError([&](const std::string&) { seen.push_back("second error"); });
    // The loop stops as soon as one callback has added an entry. The checks for two entries
    // therefore also require that all listeners of an outcome are called together, within one tick
    // or inside Fetch itself.
    const auto runFetch = [&] {
        seen.clear();
        fetch.Fetch(host);
        for (int i = 0; i < 20 && seen.empty(); ++i) Tick();
    };

    // Fetch is given the host alone and requests "/icon" beneath it, so the reply is scripted
    // under the joined address.
    http.Script(host + "/icon", test_support::ScriptedHttpClient::Reply{}.WithError("timed out"));
    runFetch();
    EXPECT_EQ(seen, (std::vector<std::string>{"error timed out", "second error"}));
    EXPECT_FALSE(std::filesystem::exists(fetch.CachedPath()));

    http.Script(host + "/icon", test_support::ScriptedHttpClient::Reply{}.WithBody("not a bundle"));
    runFetch();
    // Only the number of entries and the last one are checked, because the first carries the
    // archive reader's own wording.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "second error");
    EXPECT_FALSE(std::filesystem::exists(fetch.CachedPath())) << "an unreadable copy is fetched again";

    http.Script(host + "/icon", test_support::ScriptedHttpClient::Reply{}.WithBody(
                                    platform::engine::BundleArchive::Pack({{"assets/resources/atlases/icon/a.json", "{}"}}).Value()));
    runFetch();
    const std::vector<std::string> opened{"a assets/resources/atlases/icon/a.json", "b assets/resources/atlases/icon/a.json"};
    EXPECT_EQ(seen, opened);
    // The count is taken after the successful fetch, so any request made by the next one would
    // show as a difference.
    const std::size_t requests = http.Sent().size();
    runFetch();
    EXPECT_EQ(seen, opened);
    EXPECT_EQ(http.Sent().size(), requests) << "the kept copy answers";
}

}  // namespace
}  // namespace app
