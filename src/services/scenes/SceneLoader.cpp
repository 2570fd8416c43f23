/*
 * Runs one scene change at a time: it shows the loading screen, loads the target scene in the
 * background, activates it, preloads its assets and then calls the request's finish callback.
 * LoadScene starts the LoadLoadingScene routine, which leads on to DoPreloadSceneAssets and
 * DelayInvokeFinish. The steps share currentRequest, the progress counters and the handle of the
 * loading screen. Each load has a number taken from loadCount, which later steps check so that
 * callbacks of an ended load do nothing. Failures end in EndWithError, which frees the loader for
 * a new load and may send the player back to the main scene.
 */
#include "services/scenes/SceneLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "av/localization/Localization.h"
#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/enums/BattleMode.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/scenes/ClearSceneSignal.h"
#include "services/loading/LoadingSceneView.h"
#include "services/scenes/BattleScene.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace app {

namespace {

// Where the engine holds a background scene load until it may activate.
constexpr float kSceneReady = 0.9f;
// Frames a second of minimum time stands for.
constexpr float kFramesPerSecond = 30.0f;

// Null when there is no binder or nothing is bound, so callers test the result. The pointer does
// not own the object.
template <class T>
T* Bound(platform::inject::InjectionBinder* binder) {
    return binder ? binder->TryGet<T>().get() : nullptr;
}

LoadingSceneView* FindLoadingScreen(platform::engine::Scene& scene) {
    for (int index = 0; index < scene.RootCount(); ++index) {
        platform::engine::SceneObject* root = scene.GetRoot(index);
        if (root->IsDestroyed()) continue;
        if (auto* view = root->GetComponent<LoadingSceneView>()) return view;
    }
    return nullptr;
}

// Null before the first request and for a scene logic that is not a battle.
const BattleScene* AsBattle(const std::optional<LoadSceneRequest>& request) {
    return request ? dynamic_cast<const BattleScene*>(request->SceneLogic.get()) : nullptr;
}

}  // namespace

SceneLoader::SceneLoader(Services services) : services(services) {}

SceneLoader::~SceneLoader() = default;

// A request without a logic, or one made while a load is running, is logged and dropped, and its
// onFinish does not run. The steps here run at once; the rest goes on in a routine.
void SceneLoader::LoadScene(LoadSceneRequest request) {
    if (!request.SceneLogic) {
        core::DLog::LogError("A scene load without a scene logic is dropped");
        return;
    }
    GameStaticData& playState = *PlayState();
    if (playState.IsInLoadingScene()) {
        core::DLog::LogError("Is in loading scene");
        return;
    }
    // Set before the signal and the logic's step below, so that a load requested from inside
    // either of them is refused.
    playState.SetInLoadingScene(true);
    playState.SetIsInTutorial(false);
    // Goes out before the routines are stopped, so its listeners act while those still exist.
    if (auto* clearScene = Bound<services::ClearSceneSignal>(services.application)) clearScene->Dispatch();
    if (core::KRELCoroutiner::HostExists()) core::KRELCoroutiner::StopAllCoroutine();
    // Taken after the old routines are stopped; asset callbacks still on their way from an earlier
    // load carry a lower number.
    const uint64_t load = ++loadCount;
    try {
        request.SceneLogic->OnExcute();
    } catch (const std::exception& error) {
        // Stored before Fail, which reads currentRequest to tell whether a battle failed and which
        // scene was being loaded.
        currentRequest = std::move(request);
        Fail(error.what());
        return;
    }
    curProgress = 0.0f;
    sceneReported = 0.0f;
    assetsReported = 0.0f;
    if (auto* sounds = Bound<av::SoundManager>(services.application)) {
        sounds->stopMusic();
        sounds->StopAmbience();
        sounds->ClearCacheBgmAndAmbience();
    }
    if (auto* scaleGameTime = Bound<core::ScaleGameTimeSignal>(services.application)) scaleGameTime->Dispatch(1.0f);
    currentRequest = std::move(request);
    const BattleScene* battle = AsBattle(currentRequest);
    const LoadingModeType layout =
        battle && battle->BattleModeLogic() && battle->BattleModeLogic()->BattleMode() == config::BattleMode::Arena
            ? LoadingModeType::Arena
            : LoadingModeType::Normal;
    core::KRELCoroutiner::StartCoroutine(LoadLoadingScene(load, layout), true);
}

// Services that are not bound are passed on as null; BattleScene asks for them when it needs them.
// Battles preload no assets through the request.
void SceneLoader::LoadBattleScene(dungeon::LoadBattleSceneRequest request) {
    BattleScene::Services scene{Bound<dungeon::GameStaticData>(services.application),
                                Bound<platform::inject::Context>(services.application)};
    LoadScene(LoadSceneRequest(
        std::make_shared<BattleScene>(std::move(request.sceneName), std::move(request.battleModeLogic),
                                      request.battleSeed, scene),
        std::make_shared<DefaultPreloadSceneAssetsRequest>(), std::move(request.onFinish), request.enableTip,
        request.loadingSceneType, request.autoDestroyLoadingScene, request.minTime, request.enableInterstitialAds));
}

// Brings up the loading screen, waits for its advert, then loads the target scene behind it. A
// failure on the way calls Fail and leaves the routine.
core::Routine SceneLoader::LoadLoadingScene(uint64_t load, LoadingModeType layout) {
    platform::engine::SceneManager& scenes = *services.scenes;
    if (auto shown = scenes.LoadScene(kLoadingScene); !shown.Ok()) {
        Fail(shown.ErrorMessage());
        co_return;
    }
    co_await core::WaitFrames{1};
    LoadingSceneView* view = FindLoadingScreen(services.scenes->GetScene());
    if (view == nullptr) {
        Fail(fmt::format("Scene '{0}' has no LoadingSceneView", kLoadingScene));
        co_return;
    }
    // Without this the screen would go with its scene when the target scene replaces it.
    scenes.DontDestroyOnLoad(view->Owner());
    LoadingSceneView::Services screen;
    screen.resources = services.resources;
    screen.configs = PlayState()->GetConfigManager();
    screen.texts = core::Service::Get<av::Localization>().get();
    screen.interstitialGate = services.interstitialGate;
    // The services are looked up when the advert is shown, not now. With no metric service or no
    // current hero, nothing is sent.
    screen.sendInterstitialShown = [] {
        const auto metric = core::Service::Get<services::Metric>();
        const auto account = core::Service::Get<userdata::UserData>();
        const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
        if (metric && hero) metric->SendShopAndIapIntersAdsShow(services::DefaultShopAndIapData::OfRunningGame(*hero));
    };
    screen.tickCount = services.time ? services.time->FrameCount() : 0;
    view->Use(std::move(screen));
    if (currentRequest->enableInterstitialAds) view->EnableInterstitialAds();
    view->Active(currentRequest->LoadingSceneType, layout);
    if (currentRequest->enableTip) view->EnableTip();
    // The view may be destroyed while the routine waits. The handle tells so after each frame,
    // before the loop's condition touches the view again.
    const platform::engine::ObjectHandle screenObject = view->Owner().Handle();
    while (!view->IsFinishAds()) {
        co_await core::WaitFrames{1};
        if (!screenObject.Alive()) {
            Fail("The loading screen went before the scene was loaded");
            co_return;
        }
    }
    // From here on AddProgress can reach the screen; before this the handle is empty and progress
    // is only counted.
    loadingSceneView = screenObject;

    // The scene's share of the bar.
    const std::string sceneName = currentRequest->SceneLogic->SceneName();
    const float minTime = currentRequest->minTime;
    const auto operation = scenes.LoadSceneAsync(sceneName);
    if (!operation->Error().empty()) {
        Fail(operation->Error());
        co_return;
    }
    // Holds the loaded scene back until the bar's scene share is full.
    operation->SetAllowSceneActivation(false);
    bool reached = false;
    float shown = 0.0f;
    float target = 0.0f;
    // Ends when the load is ready and the bar has caught up with it, whichever comes later.
    while (operation->Progress() < kSceneReady || !reached) {
        if (target < 1.0f) {
            target = operation->Progress();
            // The engine stops at 0.9 while activation is held, so that counts as the full share.
            // Setting exactly 1 also makes the equality test below reliable.
            if (target >= kSceneReady) target = 1.0f;
        }
        // With a minTime of 2 the bar grows by 1 / (2 * 30) = 1/60 a frame, about 60 frames in
        // all. It pauses when it has passed what is loaded: at 0.31 shown and 0.30 loaded it stays
        // put. Without a minTime it simply takes over the loaded share.
        if (target >= shown) shown = minTime > 0.0f ? shown + 1.0f / (minTime * kFramesPerSecond) : target;
        if (target == 1.0f && shown >= target) {
            shown = 1.0f;
            reached = true;
        }
        ReportScene(shown);
        co_await core::WaitFrames{1};
    }
    ReportScene(1.0f);
    // Recorded before activation, so code that runs as the scene comes up already reads the new
    // name.
    PlayState()->SetCurrentScene(sceneName);
    operation->SetAllowSceneActivation(true);
    co_await core::WaitFrames{1};
    while (!operation->IsDone()) co_await core::WaitFrames{1};
    // Asked a second time, as activation can fail after a load that began well.
    if (!operation->Error().empty()) {
        Fail(operation->Error());
        co_return;
    }
    try {
        currentRequest->SceneLogic->OnSceneActivated(services.scenes->GetScene());
    } catch (const std::exception& error) {
        Fail(error.what());
        co_return;
    }
    // The logic's step may itself have ended this load, for example through LeaveWithError; the
    // preload must not start then.
    if (IsCurrent(load)) DoPreloadSceneAssets(load);
}

void SceneLoader::DoPreloadSceneAssets(uint64_t load) {
    std::shared_ptr<AbsPreloadSceneAssetsRequest> preload = currentRequest->preloadSceneAssetsRequest;
    if (!preload) preload = std::make_shared<DefaultPreloadSceneAssetsRequest>();
    // The request keeps the preload object alive for its chain.
    currentRequest->preloadSceneAssetsRequest = preload;
    // The callbacks may come many frames later, so each checks the load's number before touching
    // the shared state.
    preload->Execute(
        *services.resources,
        [this, load](float progress) {
            if (IsCurrent(load)) ReportAssets(progress);
        },
        [this, load] {
            if (IsCurrent(load)) core::KRELCoroutiner::StartCoroutine(DelayInvokeFinish(load), true);
        },
        [this, load](const std::string& path) {
            if (IsCurrent(load)) Fail(fmt::format("Failed to load asset '{0}'", path));
        });
}

core::Routine SceneLoader::DelayInvokeFinish(uint64_t load) {
    co_await core::WaitSeconds{0.02};
    // Another load may have begun, or this one ended, during the wait.
    if (!IsCurrent(load)) co_return;
    // Copied before the callback, which may start a load that replaces currentRequest.
    const bool autoDestroy = currentRequest->autoDestroyLoadingScene;
    if (currentRequest->onFinish) currentRequest->onFinish();
    // The callback may have started another load, whose screen stays.
    if (autoDestroy && IsCurrent(load)) ForceDestroyLoadingScreen();
}

// Takes the scene's total share so far, not a step, and adds just the difference since the last
// report. Going from 0.2 to 0.5 adds 0.3 * SCENE_PERCENTAGE to the bar. ReportAssets does the same
// with its own counter, so the two parts add up in curProgress.
void SceneLoader::ReportScene(float shown) {
    AddProgress((shown - sceneReported) * SCENE_PERCENTAGE);
    sceneReported = shown;
}

void SceneLoader::ReportAssets(float progress) {
    AddProgress((progress - assetsReported) * ASSETS_PERCENTAGE);
    assetsReported = progress;
}

void SceneLoader::AddProgress(float delta) {
    // The clamp keeps rounding in the summed steps from taking the bar out of 0..1.
    curProgress = std::clamp(curProgress + delta, 0.0f, 1.0f);
    if (LoadingSceneView* view = LoadingScreen()) view->UpdateProgressBar(curProgress);
}

// Resolved through the handle on each call, so a screen that has been destroyed gives null and not
// a stale pointer.
LoadingSceneView* SceneLoader::LoadingScreen() const {
    platform::engine::SceneObject* object = loadingSceneView.Get();
    return object ? object->GetComponent<LoadingSceneView>() : nullptr;
}

// Does nothing when no screen is left; the handle is cleared, so it can be called again.
void SceneLoader::ForceDestroyLoadingScreen() {
    if (LoadingSceneView* view = LoadingScreen()) view->ForceDestroy();
    loadingSceneView = {};
}

bool SceneLoader::IsLoadingScreenShown() const { return LoadingScreen() != nullptr; }

const std::string& SceneLoader::CurrentSceneName() const {
    // Static, so that a reference can be returned when no scene is recorded.
    static const std::string none;
    const auto& current = PlayState()->GetCurrentScene();
    return current ? *current : none;
}

// Only a failed battle asks for the way back to the main scene. Callers must return right after
// this, since currentRequest may already be that of the new load.
void SceneLoader::Fail(const std::string& message) { EndWithError(message, AsBattle(currentRequest) != nullptr); }

void SceneLoader::EndWithError(const std::string& message, bool backToMainScene) {
    // Keeps a failed load of the main scene from requesting the main scene again and again.
    const bool leavingMain = currentRequest && currentRequest->SceneLogic->SceneName() == kMainScene;
    core::DLog::LogError(message);
    errors.push_back(message);
    // The loading screen may not be found yet: the flag goes with it anyway.
    if (LoadingSceneView* view = loadingSceneView.Get() ? LoadingScreen() : FindLoadingScreen(services.scenes->GetScene()))
        view->ForceDestroy();
    loadingSceneView = {};
    // Must come before the LoadScene below, which would refuse the request while the flag is set.
    PlayState()->SetInLoadingScene(false);
    // Makes the failed load's number outdated even when no new load follows, so its late callbacks
    // are ignored.
    ++loadCount;
    if (auto* dialog = Bound<services::ShowErrorPopupSignal>(services.application))
        dialog->Dispatch(services::ShowErrorPopupParameter{message, av::LocalizationText::GetString("BTN_OK", true), {}});
    // A battle that cannot be loaded goes back to the main scene, unless that
    // is what failed.
    if (backToMainScene && !leavingMain) {
        LoadScene(LoadSceneRequest(std::make_shared<NormalScene>(kMainScene),
                                   std::make_shared<DefaultPreloadSceneAssetsRequest>(), {}, false,
                                   LoadingSceneType::NoneDisplay));
    }
}

// Unlike Fail, this asks for the main scene whatever kind of scene was last requested; if that was
// the main scene itself, no load is started.
void SceneLoader::LeaveWithError(const std::string& message) { EndWithError(message, true); }

}  // namespace app
