/*
 * Drives one loader over two sources, a queued store of built-in templates and a bundle archive in
 * a temporary folder, and checks which of them answers each path. A request made by Traced writes
 * its progress and outcome into the shared trace, from which the tests read the order of events.
 * Nothing moves by itself: Tick delivers what the store has queued, advances the manual clock and
 * resumes the coroutines once. The fixture registers the bundle manager with the service locator
 * and gives the coroutine host its clock, and its destructor takes the manager and the host down
 * again.
 */
#include "app/assets/AssetsLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/bundles/AssetBundleManager.h"
#include "config/constants/AssetsVersionConfig.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/http/ScriptedHttpClient.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace app {
namespace GAME_FILE_LOCAL {

using platform::engine::Asset;
using platform::engine::AssetKind;
using platform::engine::SceneTemplate;
using platform::engine::TextAsset;

// The root name marks the source an asset came from, and Origin reads it back. It is pasted into
// the JSON as it is, so it must hold no quote or backslash.
std::shared_ptr<const SceneTemplate> Template(const std::string& path, const std::string& rootName) {
    return SceneTemplate::Parse(path, R"({"name": ")" + rootName + R"("})").Value();
}

// The name of the root of a loaded template, or of the text.
std::string Origin(const std::shared_ptr<const Asset>& asset) {
    // A null asset reads as "none", the value that makes a RouteCase expect a failure.
    if (!asset) return "none";
    if (asset->Kind() == AssetKind::Template) return std::static_pointer_cast<const SceneTemplate>(asset)->Name();
    return std::static_pointer_cast<const TextAsset>(asset)->Text();
}

// Built-in resources hold every path as "BuiltIn"; the "guiprefabs" bundle
// holds the shop popup and the click sound as "FromBundle".
class LoaderWorld : public testing::Test {
protected:
    LoaderWorld() {
        core::KRELCoroutiner::UseTime(time);
        // "GUIPrefabs/Shop/Missing" is put in the store but not in the bundle, so a load that fell
        // back from the bundle to the store would succeed and give itself away.
        for (const char* path : {"GUIPrefabs/Shop/ShopPopup", "GUIPrefabs/Shop/Missing", "Effect/Hit", "Plain"}) {
            store.Add(Template(path, "BuiltIn"));
        }
        store.Add(std::make_shared<TextAsset>("GUIPrefabs/Sound/Click", "BuiltIn"));
        // The shop popup is packed twice, with and without its extension. A lookup that left out
        // ".json" would answer "NoExtension" instead of "FromBundle".
        temp.Write("Bundles/guiprefabs",
                   platform::engine::BundleArchive::Pack(
                       {{"assets/resources/guiprefabs/shop/shoppopup.json", R"({"name": "FromBundle"})"},
                        {"assets/resources/guiprefabs/sound/click.mp3", "FromBundle"},
                        {"assets/resources/guiprefabs/shop/shoppopup", R"({"name": "NoExtension"})"}})
                       .Value());
        auto table = std::make_shared<config::AssetsVersionConfig>();
        table->assets.Set("guiprefabs", config::AssetsBundleData{"guiprefabs", "local://bundles", "cdn", "1", 30});
        // Listed in the table, but no archive of this name is written, so opening it fails.
        table->assets.Set("broken", config::AssetsBundleData{"broken", "local://bundles", "cdn", "1", 1});
        loader.SetAssetVersionConfig(table);
        core::Service::Set<AssetBundleManager>(manager);
    }
    // This body runs while the members still exist, so the host and its coroutines are gone before
    // the loader, the store and the clock they work with.
    ~LoaderWorld() override {
        core::Service::Unset<AssetBundleManager>();
        core::KRELCoroutiner::DestroyHost();
    }

    // The store delivers before the frame resumes, so a coroutine that waits for an asset can see
    // it in the same tick.
    void Tick() {
        store.DeliverAll();
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
    }

    // A request that notes what happens to it in `trace`.
    core::LoadAssetRequest Traced(const std::string& path, AssetKind kind = AssetKind::Template) {
        // The path is captured by value, as the callbacks run after the caller's string may be
        // gone; the fixture is captured by pointer and has to outlive the request.
        core::LoadAssetRequest request(
            path, [this, path](std::shared_ptr<const Asset> asset) { trace.push_back("success " + path + " " + Origin(asset)); },
            [this, path](const std::string&) { trace.push_back("failure " + path); }, kind);
        request.AddAssetProgressDelegate([this](const std::string& at, float progress) {
            // Steps below 1 are dropped, so a trace does not depend on how many of them a load
            // reports.
            if (progress == 1.0f) trace.push_back("progress " + at + " 1");
        });
        return request;
    }

    // The order of the fields matters: the folder opens the path of temp, the manager is built
    // from the folder and the client, the loader from the store, and time from real.
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    test_support::ScriptedHttpClient http;
    std::shared_ptr<AssetBundleManager> manager = std::make_shared<AssetBundleManager>(*folder, http);
    test_support::QueuedAssetStore store;
    AssetsLoader loader{store};
    platform::engine::ManualMonotonicClock real;
    platform::engine::ManualTimeSource time{real};
    std::vector<std::string> trace;
};

TEST(AssetsLoaderNames, BundleNamesAndNamesInsideTheBundle) {
    // The bundle is the first folder in lower case; a path without a slash has no folder and gives
    // an empty name.
    EXPECT_EQ(AssetsLoader::GetBundleName("GUIPrefabs/Shop/ShopPopup"), "guiprefabs");
    EXPECT_EQ(AssetsLoader::GetBundleName("Plain"), "");
    // The whole path is lowered and prefixed. With true an extension follows, ".mp3" for the
    // "Sound" folder and ".json" for the others here; with false it is left off.
    EXPECT_EQ(AssetsLoader::ResourcePathToBundlePath("GUIPrefabs/Shop/ShopPopup", true), "assets/resources/guiprefabs/shop/shoppopup.json");
    EXPECT_EQ(AssetsLoader::ResourcePathToBundlePath("GUIPrefabs/Sound/Click", true), "assets/resources/guiprefabs/sound/click.mp3");
    // "Sound" is matched with its case.
    EXPECT_EQ(AssetsLoader::ResourcePathToBundlePath("GUIPrefabs/sound/Click", true), "assets/resources/guiprefabs/sound/click.json");
    EXPECT_EQ(AssetsLoader::ResourcePathToBundlePath("GUIPrefabs/Shop/ShopPopup", false), "assets/resources/guiprefabs/shop/shoppopup");
}

struct RouteCase {
    const char* name;
    LoadAssetsMode mode;
    std::string path;
    AssetKind kind;
    std::string origin;    // what the load answers
    // Applies to the asynchronous load only; the synchronous one must log no error in any case.
    std::string errorLog;  // the error an asynchronous load logs, if any
};

class Routing : public LoaderWorld, public testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, ServesEachPathFromWhereTheModeAndTheTableSay) {
    const RouteCase& c = GetParam();
    loader.SetLoadAssetsMode(c.mode);
    {
        // This capture ends with its block, so the errors of the two loads are judged apart.
        test_support::LogCapture log;
        EXPECT_EQ(Origin(loader.LoadSync(c.path, c.kind)), c.origin);
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    AssetsLoader fresh(store);  // an empty cache for the asynchronous load
    fresh.SetLoadAssetsMode(c.mode);
    fresh.SetAssetVersionConfig(loader.GetAssetsVersionConfig());
    test_support::LogCapture log;
    fresh.Load(Traced(c.path, c.kind));
    for (int i = 0; i < 3; ++i) Tick();
    const std::string expected = c.origin == "none" ? "failure " + c.path : "success " + c.path + " " + c.origin;
    // Stops the test here on an empty trace, as back() needs at least one entry.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), expected);
    if (c.errorLog.empty()) {
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    } else {
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.errorLog}));
    }
}

// The logged error ends with the bundle name that was looked up: "effect" for "Effect/Hit", and
// nothing for "Plain", which leaves the space at its end. In both cases the load still goes on to
// the built-in asset.
INSTANTIATE_TEST_SUITE_P(
    AssetsLoader, Routing,
    testing::Values(
        RouteCase{"ResourcesModeIgnoresTheTable", LoadAssetsMode::Resources, "GUIPrefabs/Shop/ShopPopup", AssetKind::Template, "BuiltIn", ""},
        RouteCase{"ResourcesModeNeverLogs", LoadAssetsMode::Resources, "Effect/Hit", AssetKind::Template, "BuiltIn", ""},
        RouteCase{"BundleModeListedFolder", LoadAssetsMode::Bundle, "GUIPrefabs/Shop/ShopPopup", AssetKind::Template, "FromBundle", ""},
        RouteCase{"BundleModeSoundIsAnMp3", LoadAssetsMode::Bundle, "GUIPrefabs/Sound/Click", AssetKind::Text, "FromBundle", ""},
        RouteCase{"BundleModeUnlistedFolder", LoadAssetsMode::Bundle, "Effect/Hit", AssetKind::Template, "BuiltIn",
                  "Not found bundle with: Effect/Hit effect"},
        RouteCase{"BundleModePathWithoutAFolder", LoadAssetsMode::Bundle, "Plain", AssetKind::Template, "BuiltIn", "Not found bundle with: Plain "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderWorld, AnAssetMissingFromItsBundleFailsAndIsNotCached) {
    loader.SetLoadAssetsMode(LoadAssetsMode::Bundle);
    test_support::LogCapture log;
    loader.Load(Traced("GUIPrefabs/Shop/Missing"));
    // The failure is reported inside the call, before any Tick, because the queue was idle.
    EXPECT_EQ(trace, (std::vector<std::string>{"failure GUIPrefabs/Shop/Missing"}));
    EXPECT_EQ(loader.GetCachedObject("GUIPrefabs/Shop/Missing"), nullptr);
    // The queue is still busy with the load before, so this one starts on the next tick.
    loader.Load(Traced("Broken/Thing"));
    Tick();
    EXPECT_EQ(trace.back(), "failure Broken/Thing");
    EXPECT_EQ(loader.LoadSync("Broken/Thing", AssetKind::Template), nullptr);
    // Two loads have tried the bundle by now, the queued one and LoadSync, yet the error is there
    // once.
    EXPECT_EQ(log.CountErrors("Cannot open the bundle 'broken' for 'Broken/Thing'"), 1);
}

TEST_F(LoaderWorld, ABuiltInLoadAnswersOnALaterTickAndACachedPathInsideTheCall) {
    loader.Load(Traced("Effect/Hit"));
    EXPECT_TRUE(trace.empty());
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"progress Effect/Hit 1", "success Effect/Hit BuiltIn"}));
    trace.clear();
    loader.Load(Traced("Effect/Hit"));
    EXPECT_EQ(trace, (std::vector<std::string>{"progress Effect/Hit 1", "success Effect/Hit BuiltIn"}));
    // The second load was answered from the cache and asked the store for nothing.
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST_F(LoaderWorld, BundleLoadsStartOneATick) {
    loader.SetLoadAssetsMode(LoadAssetsMode::Bundle);
    loader.Load(Traced("GUIPrefabs/Shop/ShopPopup"));
    loader.Load(Traced("GUIPrefabs/Sound/Click", AssetKind::Text));
    // This path was already answered by the first load, but in bundle mode the repeat still waits
    // for its turn. Each load adds two lines, progress and success, so the trace grows 2, 4, 6,
    // one load a tick.
    loader.Load(Traced("GUIPrefabs/Shop/ShopPopup"));
    EXPECT_EQ(trace.size(), 2u);  // the first starts inside its call
    EXPECT_TRUE(loader.IsQueueRunning());
    Tick();
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace.back(), "success GUIPrefabs/Sound/Click FromBundle");
    Tick();
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_EQ(trace.back(), "success GUIPrefabs/Shop/ShopPopup FromBundle");
    Tick();
    EXPECT_FALSE(loader.IsQueueRunning());
}

TEST_F(LoaderWorld, ASceneClearAbandonsLoadsInFlightAndTheQueueServesLaterLoads) {
    loader.SetLoadAssetsMode(LoadAssetsMode::Bundle);
    loader.Load(Traced("GUIPrefabs/Shop/ShopPopup"));
    loader.Load(Traced("GUIPrefabs/Sound/Click", AssetKind::Text));
    loader.Load(Traced("Effect/Hit"));  // built in
    // Drops the lines of the first load, which was answered inside its call; what comes later must
    // be from the abandoned ones.
    trace.clear();
    core::KRELCoroutiner::StopAllCoroutine();
    for (int i = 0; i < 3; ++i) Tick();
    // An abandoned request gets neither a success nor a failure, so a caller must not wait for one
    // after the stop.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(loader.IsQueueRunning());
    // Answered without a Tick: after the stop the queue counts as idle and starts afresh.
    loader.Load(Traced("GUIPrefabs/Sound/Click", AssetKind::Text));
    EXPECT_EQ(trace.back(), "success GUIPrefabs/Sound/Click FromBundle");
}

TEST_F(LoaderWorld, TheSynchronousLoadCachesWhatItAnswersNoneIncluded) {
    loader.SetLoadAssetsMode(LoadAssetsMode::Bundle);
    const auto first = loader.LoadSync("GUIPrefabs/Shop/ShopPopup", AssetKind::Template);
    // Compares the pointers, so the second call must return the very object of the first.
    EXPECT_EQ(loader.LoadSync("GUIPrefabs/Shop/ShopPopup", AssetKind::Template), first);
    test_support::LogCapture log;
    EXPECT_EQ(loader.LoadSync("GUIPrefabs/Shop/ShopPopup", AssetKind::Text), nullptr);  // cached as another kind
    EXPECT_EQ(log.CountErrors("is a template, not a text"), 1);
    // A missing asset is cached as none and tried again on the next call.
    EXPECT_EQ(loader.LoadSync("Effect/Nothing", AssetKind::Template), nullptr);
    store.Add(Template("Effect/Nothing", "Late"));
    EXPECT_EQ(Origin(loader.LoadSync("Effect/Nothing", AssetKind::Template)), "Late");
}

TEST_F(LoaderWorld, ARequestWithoutAFailureCallbackLogsTheFailure) {
    test_support::LogCapture log;
    // The success callback is empty and none is given for failure, which leaves the log as the
    // only sign of the missing asset.
    loader.Load(core::LoadAssetRequest("Effect/Nothing", {}));
    Tick();
    EXPECT_EQ(log.CountErrors("Failed to load asset 'Effect/Nothing'"), 1);
}

TEST_F(LoaderWorld, SeveralLoadsRunOneAfterTheOther) {
    int completed = 0;
    loader.Load(LoadMultiAssetsRequest({}).AddAssetCompleteDelegate([&] { ++completed; }));
    EXPECT_EQ(completed, 1);  // an empty list completes at once

    std::vector<std::string> failures;
    LoadMultiAssetsRequest several({Traced("Effect/Hit"), Traced("Plain"), Traced("Effect/Nothing"), Traced("GUIPrefabs/Shop/ShopPopup")});
    several.AddAssetCompleteDelegate([&] { ++completed; }).AddAssetFailureDelegate([&](const std::string& error) {
        failures.push_back(error);
    });
    loader.Load(std::move(several));
    EXPECT_EQ(store.PendingCount(), 1u);  // one at a time
    // More ticks than there are requests, so the fourth is absent because the series stopped and
    // not for lack of time.
    for (int i = 0; i < 6; ++i) Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"progress Effect/Hit 1", "success Effect/Hit BuiltIn", "progress Plain 1",
                                               "success Plain BuiltIn", "failure Effect/Nothing"}));
    // A failure reaches both the request's own callback, seen in the trace, and the delegate of
    // the series.
    EXPECT_EQ(failures.size(), 1u);
    // Still the 1 of the empty list: a series that fails does not report completion.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loader.GetCachedObject("GUIPrefabs/Shop/ShopPopup"), nullptr);  // not tried after the failure
}

}  // namespace
}  // namespace app
