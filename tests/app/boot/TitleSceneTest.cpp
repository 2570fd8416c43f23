/*
 * Runs the shipped boot and title scenes frame by frame and checks a first visit, a later one, a
 * tap without a hero and the progress bar. The fixture stands in for the rest of the game: its
 * boot services and signal listeners only count or record what is asked for. A test loads a scene,
 * moves time on with Frame, dispatches the signals the start-up would send and reads the labels,
 * counters and lists. The play state, the registered services and the coroutine host are global,
 * so the constructor sets them and the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/dynamic/DynamicAssetSignals.h"
#include "app/boot/BootComponents.h"
#include "app/boot/GameInitController.h"
#include "app/boot/TitleSceneProgressbarView.h"
#include "app/boot/TitleSceneView.h"
#include "app/config/ConfigCheckSignals.h"
#include "av/video/StreamVideoSignals.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/signals/SignalManager.h"
#include "features/configuration/ConfigurationSignals.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/Device.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "support/platform/TempFolder.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";
// The path of the title's view in the scene; the look-ups of its children are built on it, so
// renaming that node in the content breaks them all.
constexpr const char* kView = "UI_Camera/TitleSceneView";

// The boot and title scenes of the shipped content over a context that
// stands for the application's: the boot controller's game-init object is
// a count, and the test says when the start-up reaches its set-up's end.
class TitleScene : public ::testing::Test {
protected:
    // Only wires things up and loads no scene, so a test can still change the account, the play
    // state or the device before the title sees them.
    TitleScene() {
        // Coroutines wait on the hand-driven time, so their delays pass only as Frame advances it.
        core::KRELCoroutiner::UseTime(time);
        context.MakeRoot();
        context.Mediation().Bind<app::TitleSceneProgressbarView, app::TitleSceneProgressbarMediator>();
        atlases.LoadFolder(kContent / "ui" / "atlases");
        platform::camera::RegisterCameraComponents(registry);
        platform::ui::RegisterUiComponents(registry, atlases);
        platform::tween::RegisterTweenComponents(registry);
        // The scene service records the name and loads nothing, which is why a test that starts in
        // Boot loads the title itself.
        app::RegisterBootComponents(
            registry, app::BootServices{&assets, [this](std::string_view name) { asked.emplace_back(name); },
                                        [this](platform::engine::SceneObject& root) { scenes.DontDestroyOnLoad(root); },
                                        [this] { ++gameInits; }});
        app::RegisterTitleProgressBarComponent(registry);
        core::Service::Set<core::SignalManager>(signals);
        // The account gets one selected character, so that a tap leads to play. The test without a
        // hero takes the selection away again.
        account->InitData();
        auto hero = std::make_unique<userdata::MainCharacterData>();
        hero->groupId = 1;
        hero->subId = 1;
        account->SetSelectCharacter(account->AddCharacter(std::move(hero)).id);
        core::Service::Set<userdata::UserData>(account);
        // Both flags are cleared to make this a first visit; a test of a later visit sets
        // hasStartInit before it loads the title.
        app::PlayState()->hasStartInit = false;
        app::PlayState()->hasCheckConfig = false;
        signals->Get<app::TapToPlaySignal>()->AddListener([this] { ++tapsToPlay; });
        signals->Get<features::LoadCharacerSelectionScreenSignal>()->AddListener([this] { ++heroSelections; });
        signals->Get<features::CheckRemoteConfigVersionSignal>()->AddListener([this] { ++configChecks; });
        // What the bar's mediator takes from the application's context.
        signals->Get<app::FinishCheckConfigSignal>();
        signals->Get<app::ShowConfigDownloadingProgressSignal>();
        signals->Get<app::DownloadDynamicAssetProgressSignal>();
        signals->Get<app::FinishDownloadDynamicAssetSignal>();
        // The options are checked inside the listener, so they hold for every request for a video,
        // in whichever test it comes.
        signals->Get<av::ShowStreamVideoPopupSignal>()->AddListener([this](const av::StreamVideoParameter& video) {
            videos.push_back(video.filePathInStreamingAssets);
            EXPECT_TRUE(video.loop);
            EXPECT_FALSE(video.allowSkip);
            EXPECT_FALSE(video.autoHideOnfinish);
        });
        signals->Get<av::ShowStreamVideoProgressTextSignal>();
        signals->Get<av::HideStreamVideoProgressTextSignal>()->AddListener([this] { hidden.push_back("progress text"); });
        signals->Get<av::HideStreamVideoPopupSignal>()->AddListener([this] { hidden.push_back("video"); });
        device = platform::engine::Device::Open(*folder).Value();
        // The context gets a pointer that does not own the device; the unique_ptr member stays the
        // only owner.
        context.Injection().Bind<platform::engine::Device>().ToValue(
            std::shared_ptr<platform::engine::Device>(std::shared_ptr<void>(), device.get()));
        signals->Get<services::ShowErrorPopupSignal>()->AddListener(
            [this](const services::ShowErrorPopupParameter& shown) { errors.push_back(shown.content); });
    }
    // The scene objects go first, while the signals and the account are still registered, because
    // views drop their listeners as they go. The loop counts upwards, which relies on the roots
    // staying in place until FlushDestroyed.
    ~TitleScene() override {
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        core::Service::Unset<userdata::UserData>();
        core::Service::Unset<core::SignalManager>();
        app::PlayState()->hasStartInit = false;
        app::PlayState()->hasCheckConfig = false;
        core::KRELCoroutiner::DestroyHost();
    }

    // One frame is 0.02 s for the clock and the scene alike. Time moves first, then the coroutines
    // resume, then the components update, so a wait that ends in this frame is seen by the update
    // of the same frame.
    void Frame() {
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
        scene.Update(0.02f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // An ASSERT here leaves only this helper, not the test that called it. The flush removes what
    // the load marked for destruction, so later look-ups find the new scene's objects.
    void Load(const char* name) {
        const auto loaded = scenes.LoadScene(name);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        scene.FlushDestroyed();
    }
    // Looks the view up anew on each call, since a reference taken before another Load would
    // belong to the scene that has gone.
    app::TitleSceneView& View() {
        platform::engine::SceneObject* object = platform::ui::FindByPath(scene, kView);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<app::TitleSceneView>();
    }
    // This is the title's own label; the bar has a child called Text as well, which the bar's test
    // reads separately.
    std::string Text() { return platform::ui::FindByPath(scene, std::string(kView) + "/Text")->GetComponent<platform::ui::Label>()->text; }
    bool BarMade() { return platform::ui::FindByPath(scene, std::string(kView) + "/TitleSceneProgressbarView") != nullptr; }

    // The time source is built on this clock, so the clock has to be declared before it.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneManager scenes{scene, assets};
    platform::inject::Context context{&core::DLog::LogException};
    std::shared_ptr<core::SignalManager> signals = std::make_shared<core::SignalManager>(context.Injection());
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    std::unique_ptr<platform::engine::Device> device;
    std::vector<std::string> videos;
    std::vector<std::string> hidden;
    // Scene names the boot controller has asked for, whether or not the test then loads them.
    std::vector<std::string> asked;
    std::vector<std::string> errors;
    int gameInits = 0;
    int tapsToPlay = 0;
    int heroSelections = 0;
    int configChecks = 0;
};

// The first visit: the boot controller goes to the title, which asks for the
// start-up once, puts the bar up when the set-up has ended (the bar starts
// the configuration check) and takes one tap once the chain says so.
TEST_F(TitleScene, AFirstVisitStartsTheGameOnceAndTakesOnlyTheFirstTapOnceReady) {
    Load("Boot");
    ASSERT_EQ(asked, std::vector<std::string>{"TitleScene"});
    Load("TitleScene");
    app::TitleSceneView& view = View();
    platform::engine::SceneObject& label = *platform::ui::FindByPath(scene, std::string(kView) + "/Text");
    EXPECT_FALSE(label.ActiveSelf()) << "the label and the tap area wait hidden";
    EXPECT_FALSE(platform::ui::FindByPath(scene, std::string(kView) + "/LoginMethod")->ActiveSelf());
    // Three frames make 0.06 s, short of the 0.1 s wait; the five after them bring it to 0.16 s,
    // past it.
    Frames(3);
    EXPECT_EQ(gameInits, 0) << "the title waits a tenth of a second";
    Frames(5);
    EXPECT_EQ(gameInits, 1);
    // This tap comes before the set-up has ended. It must not be remembered either: the count of
    // taps is still 0 further down.
    view.GoToMain();
    ASSERT_NE(app::GameInitController::instance, nullptr);
    // The controller was made by the Boot scene, so reaching it here also shows that it survived
    // the load of the title.
    app::GameInitController::instance->FinishInit();
    EXPECT_TRUE(BarMade());
    EXPECT_EQ(configChecks, 1);
    EXPECT_TRUE(app::PlayState()->hasStartInit);
    EXPECT_TRUE(label.ActiveSelf());
    Frame();
    EXPECT_EQ(Text(), "INIT_GAME_TEXT.") << "the loading text animates while the chain runs";
    view.GoToMain();
    EXPECT_EQ(tapsToPlay, 0) << "taps before the title is ready are ignored";

    // This signal alone makes the title ready: the flag and the new text are checked without
    // another frame.
    signals->Get<app::FinishPrepareToLoginSignal>()->Dispatch();
    EXPECT_TRUE(view.finishInit);
    EXPECT_EQ(Text(), "TAP_TO_PLAY");
    view.GoToMain();
    view.GoToMain();
    EXPECT_EQ(tapsToPlay, 1) << "only the first tap counts";
    EXPECT_EQ(heroSelections, 0);
    EXPECT_EQ(gameInits, 1);
}

// With no character selected the tap goes to the hero selection instead of to play. Marking the
// start-up as done makes the title ready without the Boot scene.
TEST_F(TitleScene, ATapWithoutAHeroOpensTheHeroSelection) {
    account->SetSelectCharacter(-1);
    app::PlayState()->hasStartInit = true;
    Load("TitleScene");
    // Eight frames are 0.16 s, enough for the title's wait of a tenth of a second.
    Frames(8);
    View().GoToMain();
    EXPECT_EQ(tapsToPlay, 0);
    EXPECT_EQ(heroSelections, 1);
}

// A later visit is ready at once: no start-up, no bar, no check, yet a
// sign-in error still shows.
TEST_F(TitleScene, ALaterVisitSkipsTheStartUpYetShowsASignInError) {
    // Set before the load, so that the title already finds the start-up done when it is built.
    app::PlayState()->hasStartInit = true;
    Load("TitleScene");
    Frames(8);
    EXPECT_TRUE(View().finishInit);
    EXPECT_EQ(Text(), "TAP_TO_PLAY");
    EXPECT_EQ(gameInits, 0);
    EXPECT_FALSE(BarMade());
    EXPECT_EQ(configChecks, 0);
    signals->Get<app::LoginGameErrorSignal>()->Dispatch("The sign-in failed");
    EXPECT_EQ(errors, std::vector<std::string>{"The sign-in failed"});
    // The view that goes takes its listeners with it.
    Load("TitleScene");
    Frames(8);
    // Two views have existed by now. Had the first kept its listener, this message would be
    // recorded twice and the list would hold three entries.
    signals->Get<app::LoginGameErrorSignal>()->Dispatch("Again");
    EXPECT_EQ(errors, (std::vector<std::string>{"The sign-in failed", "Again"}));
}

// The bar the first visit puts up: its table-download text and numbers, the
// story video asked for once, the title's label back when the assets are
// ready, and the screen kept awake until the bar goes.
TEST_F(TitleScene, TheBarShowsTheTableDownloadAndTheAssetsAndKeepsTheScreenAwake) {
    // A timeout of its own is set before the bar exists, so the last check can tell that the
    // earlier value was restored and not some default.
    device->SetSleepTimeout(120);
    Load("Boot");
    Load("TitleScene");
    Frames(8);
    app::GameInitController::instance->FinishInit();
    ASSERT_TRUE(BarMade());
    platform::engine::SceneObject& barObject = *platform::ui::FindByPath(scene, std::string(kView) + "/TitleSceneProgressbarView");
    app::TitleSceneProgressbarView& bar = *barObject.GetComponent<app::TitleSceneProgressbarView>();
    EXPECT_EQ(device->SleepTimeout(), platform::engine::Device::kNeverSleep);
    platform::engine::SceneObject& label = *platform::ui::FindByPath(scene, std::string(kView) + "/Text");

    // The progress arrives as a whole percentage: 45 fills the bar to 0.45 and is written as 45%.
    signals->Get<app::ShowConfigDownloadingProgressSignal>()->Dispatch("1.2", "T", 45);
    EXPECT_FALSE(label.ActiveSelf()) << "the title's label makes room for the bar";
    EXPECT_FLOAT_EQ(platform::ui::FindByPath(scene, std::string(kView) + "/TitleSceneProgressbarView/ProgressBar")
                        ->GetComponent<platform::ui::ProgressBar>()
                        ->Value(),
                    0.45f);
    EXPECT_EQ(barObject.FindChild("Percentage")->GetComponent<platform::ui::Label>()->text, "45%");
    // The bar's text is animated like the title's, so a frame has to pass before it is read. It
    // joins the key, the version and the table name, then the first dot.
    Frame();
    EXPECT_EQ(barObject.FindChild("Text")->GetComponent<platform::ui::Label>()->text, "DOWNLOAD_CONFIG_TEXT: 1.2: T.");

    signals->Get<app::FinishCheckConfigSignal>()->Dispatch();
    EXPECT_FALSE(barObject.ActiveSelf());
    // Uses other values than the first report and comes after the finish has hidden the bar, so
    // only this report can have shown it again.
    signals->Get<app::ShowConfigDownloadingProgressSignal>()->Dispatch("1.3", "U", 100);
    EXPECT_TRUE(barObject.ActiveSelf()) << "a later report shows the bar again";

    // Three reports arrive but the video is asked for once; showVideo then records that it is on.
    for (const float progress : {0.1f, 0.5f, 0.9f}) signals->Get<app::DownloadDynamicAssetProgressSignal>()->Dispatch(progress);
    EXPECT_EQ(videos, std::vector<std::string>{"VideoClip/Story1"});
    EXPECT_TRUE(bar.showVideo);
    signals->Get<app::FinishDownloadDynamicAssetSignal>()->Dispatch();
    // The list also fixes the order: the progress text is hidden before the video under it.
    EXPECT_EQ(hidden, (std::vector<std::string>{"progress text", "video"}));
    EXPECT_TRUE(label.ActiveSelf());

    platform::engine::SceneObject::Destroy(barObject);
    // Destroy alone is not the end of the bar; the timeout is checked after the flush, when the
    // object has really gone.
    scene.FlushDestroyed();
    EXPECT_EQ(device->SleepTimeout(), 120);
}

}  // namespace GAME_FILE_LOCAL
