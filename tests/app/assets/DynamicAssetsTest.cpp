/*
 * Tests the start-up step that brings the asset bundles onto disk before the game goes on, with a
 * scripted HTTP client, a temporary folder and a manual clock. The step adds up the bundles not
 * yet recorded, checks the free space, then the connection, then downloads; a check or download
 * that fails shows a popup and waits for its button. The fixture feeds the step through ports
 * backed by plain fields, so a test sets freeBytes or online and then reads popups, probes and
 * progress. Some tests call the logic directly, others run it as a command in a sequence, where
 * the order of events is gathered in steps.
 */
#include "app/assets/dynamic/AbsLoadAssetControlLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/bundles/AssetBundleManager.h"
#include "app/assets/dynamic/InitDynamicAssetsCmd.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/signals/Signal.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"
#include "services/state/PlayState.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/http/ScriptedHttpClient.h"
#include "ui/dialogs/DialogSignals.h"

namespace app {
namespace GAME_FILE_LOCAL {

struct ConfigCheckedSignal : core::Signal<> {};

// The binder creates the command below without arguments, so the command finds the fixture's list
// through this pointer. It is set only while a fixture lives, and the command must not run outside
// that time.
std::vector<std::string>* gSteps = nullptr;

class NextStartUpStepCmd final : public platform::inject::Command<> {
public:
    void Execute() override { gSteps->push_back("next step"); }
};

// Equal arguments give an equal URL, so tests build the same bundle again to script a reply or to
// check what was sent. The version "1" is the one that SaveDownloadedData has to record for the
// bundle to count as present.
config::AssetsBundleData Bundle(std::string name, int32_t size) {
    return config::AssetsBundleData{name, "local://bundles", "cdn", "1", size};
}

std::string EffectBundle() {
    return platform::engine::BundleArchive::Pack({{"assets/resources/effect/fx/fx_button_first_top_up.json", "{}"}}).Value();
}

// A bundle build on the scripted client: "ui" 30 bytes and "icon" 12, both
// served, with the shader and effect bundles already on disk.
class DynamicAssets : public testing::Test {
protected:
    DynamicAssets() {
        core::KRELCoroutiner::UseTime(time);
        gSteps = &steps;
        auto table = std::make_shared<config::AssetsVersionConfig>();
        // Only these two count towards the download, 30 + 12 = 42 bytes. The shader and effect
        // bundles are not in the table and are just written to disk for the warm-up.
        for (const auto& bundle : {Bundle("ui", 30), Bundle("icon", 12)}) table->assets.Set(bundle.bundleName, bundle);
        manager->SetAssetBundlesData(table);
        http.Script(Bundle("ui", 30).GetUrl(), test_support::ScriptedHttpClient::Reply{}.WithBody(std::string(30, 'u')));
        http.Script(Bundle("icon", 12).GetUrl(), test_support::ScriptedHttpClient::Reply{}.WithBody(std::string(12, 'i')));
        manager->CheckDirectory().Value();
        temp.Write("Bundles/shaders", platform::engine::BundleArchive::Pack({{"assets/resources/shaders/all.txt", "s"}}).Value());
        temp.Write("Bundles/effect", EffectBundle());
        core::Service::Set<AssetBundleManager>(manager);
        // The ports read the fields when they are called, so a test can change freeBytes or online
        // between the first attempt and a retry.
        ports.freeBytes = [this] { return freeBytes; };
        ports.checkInternet = [this](std::function<void(bool)> answer) {
            ++probes;
            // Answers inside the call, so the outcome of a probe is known without a Tick.
            answer(online);
        };
        ports.showErrorPopup = [this](std::string content, std::string button, std::function<void()> onClick) {
            popups.push_back(content + " [" + button + "]");
            // Keeps the button's callback instead of running it: calling retry() is the tap, and
            // the newest popup replaces the callback of the one before.
            retry = std::move(onClick);
        };
        // Keys come back as they are, so a popup shows "NO_INTERNET" itself. The space message
        // alone gets a text with a placeholder, to make the number of bytes visible.
        ports.localize = [](std::string_view key) {
            if (key == "NOT_ENOUGH_SPACE") return std::string("Needs {0} bytes");
            return std::string(key);
        };
        ports.progress = [this](float value) { progress.push_back(value); };
    }
    ~DynamicAssets() override {
        core::Service::Unset<AssetBundleManager>();
        core::KRELCoroutiner::DestroyHost();
        // The list is about to be destroyed with the fixture, so the pointer must not be left on
        // it.
        gSteps = nullptr;
    }

    void Tick() {
        // Replies are handed out before the frame resumes, so coroutines can act on them in the
        // same tick.
        http.Poll();
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    // Each call makes a new logic, while the record of downloads stays with the shared manager.
    // Tests that tick afterwards keep the pointer, so that the logic outlives its waits; those
    // that finish inside the call use a temporary.
    std::shared_ptr<BundleLoadAssetsControlLogic> Logic() { return std::make_shared<BundleLoadAssetsControlLogic>(ports); }

    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    test_support::ScriptedHttpClient http;
    std::shared_ptr<AssetBundleManager> manager = std::make_shared<AssetBundleManager>(*folder, http);
    platform::engine::ManualMonotonicClock real;
    platform::engine::ManualTimeSource time{real};
    DynamicAssetPorts ports;
    uint64_t freeBytes = 1000;
    bool online = true;
    int probes = 0;
    std::vector<std::string> popups;
    std::function<void()> retry;
    std::vector<float> progress;
    std::vector<std::string> steps;
};

// The start-up step in its sequence, with the logic of the build.
void RunStartUpSequence(std::shared_ptr<AbsLoadAssetControlLogic> logic, std::vector<std::string>& steps,
                        const std::function<void()>& betweenDispatchAndCheck = [] {}) {
    // Has to come before the dispatch: the command is given no logic by its binding, so this is
    // where it can find one.
    PlayState()->SetLoadAssetsControlLogic(std::move(logic));
    // The binder and the commands end with this function, so any ticks the sequence needs must run
    // in betweenDispatchAndCheck.
    platform::inject::InjectionBinder binder;
    platform::inject::CommandBinder commands(binder, nullptr);
    commands.Bind<FinishDownloadDynamicAssetSignal>().To<FinishDownloadDynamicAssetCmd>();
    // The sequence keeps the second command back until the first has finished; "next step" in the
    // list therefore shows that the step let go.
    commands.Bind<ConfigCheckedSignal>().To<InitDynamicAssetsCmd>().To<NextStartUpStepCmd>().InSequence();
    binder.Get<FinishDownloadDynamicAssetSignal>()->AddListener([&steps] { steps.push_back("assets ready"); });
    binder.Get<ConfigCheckedSignal>()->Dispatch();
    betweenDispatchAndCheck();
}

TEST_F(DynamicAssets, AResourcesBuildFinishesAndGoesOnWithoutWaitingATick) {
    RunStartUpSequence(std::make_shared<ResourcesLoadAssetControlLogic>(), steps);
    // No Tick has run, so both entries were made inside the dispatch.
    EXPECT_EQ(steps, (std::vector<std::string>{"assets ready", "next step"}));
    EXPECT_TRUE(http.Sent().empty());
}

TEST_F(DynamicAssets, ABundleBuildHoldsTheSequenceUntilTheBundlesAreOnDisk) {
    RunStartUpSequence(Logic(), steps, [this] {
        // The dispatch has returned, but the step is holding the sequence while the downloads are
        // open.
        EXPECT_TRUE(steps.empty());
        Ticks(5);
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"assets ready", "next step"}));
    // One request for each bundle, in the order in which they were put into the table.
    EXPECT_EQ(http.Sent(), (std::vector<std::string>{Bundle("ui", 30).GetUrl(), Bundle("icon", 12).GetUrl()}));
    EXPECT_FALSE(progress.empty());
    EXPECT_TRUE(manager->AssetBundleRequireDownload().empty());
    // The play state outlives this test and the logic holds ports that point into the fixture, so
    // it is let go here.
    PlayState()->SetLoadAssetsControlLogic(nullptr);
}

TEST_F(DynamicAssets, EverythingOnDiskSkipsTheChecksAndTheProgress) {
    // Only the record is written; there is no "ui" or "icon" archive in the folder. The record of
    // name and version decides what still has to be downloaded.
    manager->SaveDownloadedData({{"ui", "1"}, {"icon", "1"}}).Value();
    int finished = 0;
    Logic()->LoadAssets([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(probes, 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_NE(manager->LoadBundle("shaders"), nullptr);  // warmed from disk
    EXPECT_NE(manager->LoadBundle("effect"), nullptr);
}

// With the icon bundle on disk the finish moves the game's icon atlases onto
// it before the start-up goes on.
TEST_F(DynamicAssets, TheFinishMovesTheIconAtlasesOntoTheIconBundle) {
    manager->SaveDownloadedData({{"ui", "1"}, {"icon", "1"}}).Value();
    temp.Write("Bundles/icon", platform::engine::BundleArchive::Pack(
                                   {{"assets/resources/atlases/icon/icons.json",
                                     R"({"texture": "GUITextures/Bundle/icons", "sprites": {"item_ring_9": {"size": [8, 8]}}})"}})
                                   .Value());
    platform::ui::AtlasLibrary atlases;
    // The game's atlas starts with item_ring_1 and the one in the bundle holds item_ring_9, so
    // finding the latter under "Icons" proves the change of atlas.
    atlases.Add(platform::ui::Atlas::FromJson("Icons", platform::json::Parse(R"({"sprites": {"item_ring_1": {"size": [8, 8]}}})"),
                                              "Icons"),
                "Icon");
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore sceneAssets(temp.Path(), queue);
    platform::engine::SceneManager scenes(scene, sceneAssets);
    // The ports take plain pointers, so the library and the scene manager have to live until
    // LoadAssets has finished, which here is within the call.
    ports.atlases = &atlases;
    ports.scenes = &scenes;
    std::vector<std::string> order;
    // Looked up inside the callback, because a check after the call could not tell whether the
    // atlases moved before or after the finish.
    Logic()->LoadAssets([&] { order.push_back(atlases.Find("Icons")->Find("item_ring_9") ? "icons moved" : "icons kept"); });
    EXPECT_EQ(order, std::vector<std::string>{"icons moved"});
    EXPECT_NE(scene.FindRoot("CacheTexture"), nullptr);
}

// The warm-up reads the first asset of the shader and effect bundles: an
// effect bundle whose first asset was tampered with is logged and the
// start-up goes on, as it does without a shader bundle.
TEST_F(DynamicAssets, AWarmUpThatCannotReadItsBundleIsLoggedAndTheStartUpGoesOn) {
    manager->SaveDownloadedData({{"ui", "1"}, {"icon", "1"}}).Value();
    std::string tampered = EffectBundle();
    // Changes the last byte whatever it was: '}' becomes ']', any other becomes '}'. The length
    // stays the same, and the read reports contents that do not match their hash.
    tampered.back() = tampered.back() == '}' ? ']' : '}';
    temp.Write("Bundles/effect", tampered);
    std::filesystem::remove(temp.Path() / "Bundles" / "shaders");
    test_support::LogCapture log;
    int finished = 0;
    Logic()->LoadAssets([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.CountErrors("do not match their hash"), 1);
    EXPECT_EQ(log.CountErrors("shaders"), 0) << "a missing bundle skips its warm-up quietly";
}

TEST_F(DynamicAssets, TheSpaceCheckAsksForTheSumAndRetriesOnlyOnATap) {
    // Tries both sides of the limit: 42 bytes free is just enough for 30 + 12, and 41 is one
    // short.
    for (uint64_t free : {uint64_t{42}, uint64_t{41}}) {
        freeBytes = free;
        // The round with 42 records both bundles as downloaded. Without this reset the round with
        // 41 would need nothing and show no popup.
        manager->SaveDownloadedData({}).Value();  // nothing on disk yet
        popups.clear();
        probes = 0;
        auto logic = Logic();
        int finished = 0;
        logic->LoadAssets([&] { ++finished; });
        if (free == 42) {  // equal to the need passes
            EXPECT_TRUE(popups.empty());
            EXPECT_EQ(probes, 1);
            Ticks(5);
            EXPECT_EQ(finished, 1);
            continue;
        }
        EXPECT_EQ(popups, (std::vector<std::string>{"Needs 42 bytes [BTN_RETRY]"}));
        // The space check comes first, and the connection is not probed until it passes.
        EXPECT_EQ(probes, 0);
        Ticks(3);
        EXPECT_EQ(popups.size(), 1u);  // no retry without a tap
        retry();
        EXPECT_EQ(popups.size(), 2u);  // checked again, still short
        // Enough for the 42 bytes, so the next tap passes the space check and goes on to the
        // probe.
        freeBytes = 100;
        retry();
        EXPECT_EQ(probes, 1);
        Ticks(5);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(DynamicAssets, NoConnectionShowsTheDialogAndEachTapProbesAgain) {
    online = false;
    int finished = 0;
    auto logic = Logic();
    logic->LoadAssets([&] { ++finished; });
    EXPECT_EQ(popups, (std::vector<std::string>{"NO_INTERNET [BTN_RETRY]"}));
    retry();
    // One probe from LoadAssets and one from the tap; time alone adds none.
    EXPECT_EQ(probes, 2);
    EXPECT_EQ(popups.size(), 2u);
    online = true;
    retry();
    EXPECT_EQ(probes, 3);
    Ticks(5);
    EXPECT_EQ(finished, 1);
    // Just the two downloads, so nothing was sent while the connection was missing.
    EXPECT_TRUE(http.Sent().size() == 2u);
}

TEST_F(DynamicAssets, AFailedDownloadRetriesOnATapWithOnlyTheBundlesNotRecorded) {
    // Takes the place of the good reply that the fixture scripted for this URL.
    http.Script(Bundle("icon", 12).GetUrl(), test_support::ScriptedHttpClient::Reply{}.WithStatus(500).WithError("HTTP error 500"));
    int finished = 0;
    auto logic = Logic();
    logic->LoadAssets([&] { ++finished; });
    Ticks(5);
    EXPECT_EQ(popups, (std::vector<std::string>{"HTTP error 500 [BTN_RETRY]"}));
    EXPECT_EQ(finished, 0);
    http.Script(Bundle("icon", 12).GetUrl(), test_support::ScriptedHttpClient::Reply{}.WithBody(std::string(12, 'i')));
    retry();
    Ticks(5);
    EXPECT_EQ(finished, 1);
    // "ui" was recorded before "icon" failed, so the retry asks for "icon" alone: one request for
    // the first, two for the second.
    EXPECT_EQ(http.Sent(), (std::vector<std::string>{Bundle("ui", 30).GetUrl(), Bundle("icon", 12).GetUrl(), Bundle("icon", 12).GetUrl()}));
}

// In its sequence the step shows the context's error dialog, which hides
// after the tap and whose button retries, and reports its progress on the
// context's signal rather than through the ports it was made with.
TEST_F(DynamicAssets, TheSequenceShowsTheContextsErrorDialogWhoseButtonRetries) {
    http.Script(Bundle("icon", 12).GetUrl(), test_support::ScriptedHttpClient::Reply{}.WithStatus(500).WithError("HTTP error 500"));
    PlayState()->SetLoadAssetsControlLogic(Logic());
    platform::inject::InjectionBinder binder;
    platform::inject::CommandBinder commands(binder, nullptr);
    commands.Bind<FinishDownloadDynamicAssetSignal>().To<FinishDownloadDynamicAssetCmd>();
    commands.Bind<ConfigCheckedSignal>().To<InitDynamicAssetsCmd>().To<NextStartUpStepCmd>().InSequence();
    // As singletons, the signals listened to here are the same objects that the step dispatches.
    // RunStartUpSequence leaves them unbound, and there the progress arrives through the ports
    // instead.
    binder.Bind<services::ShowErrorPopupSignal>().ToSingleton();
    binder.Bind<DownloadDynamicAssetProgressSignal>().ToSingleton();
    binder.Get<FinishDownloadDynamicAssetSignal>()->AddListener([this] { steps.push_back("assets ready"); });
    std::vector<services::ShowErrorPopupParameter> dialogs;
    binder.Get<services::ShowErrorPopupSignal>()->AddListener([&dialogs](services::ShowErrorPopupParameter shown) { dialogs.push_back(std::move(shown)); });
    std::vector<float> signalled;
    binder.Get<DownloadDynamicAssetProgressSignal>()->AddListener([&signalled](float value) { signalled.push_back(value); });

    binder.Get<ConfigCheckedSignal>()->Dispatch();
    Ticks(5);
    // Ends the test unless there is exactly one dialog, as the lines below index the first.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].content, "HTTP error 500");
    EXPECT_EQ(dialogs[0].btnText, "BTN_RETRY");
    EXPECT_TRUE(dialogs[0].hidePopupAfterClick);
    EXPECT_TRUE(popups.empty()) << "the ports' own dialog is not used";
    EXPECT_TRUE(steps.empty());

    // The good reply is in place before the wait, so the three ticks show that the step stands
    // still for want of a tap and not because of the server.
    http.Script(Bundle("icon", 12).GetUrl(), test_support::ScriptedHttpClient::Reply{}.WithBody(std::string(12, 'i')));
    Ticks(3);
    EXPECT_TRUE(steps.empty()) << "no retry without the tap";
    // Plays the tap; the retry then fetches the missing bundle, and the held sequence goes on.
    dialogs[0].onClick();
    Ticks(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"assets ready", "next step"}));
    EXPECT_FALSE(signalled.empty());
    EXPECT_TRUE(progress.empty());
    PlayState()->SetLoadAssetsControlLogic(nullptr);
}

}  // namespace
}  // namespace app
