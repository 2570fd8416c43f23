/*
 * Holds the commands at the two ends of the boot: one reports that the set-up is done to the boot
 * controller, the others bring the game to its title scene. The start-scene command only
 * dispatches the title signal. The title command first quiets what the running game left behind,
 * then loads the scene directly.
 */
#include "app/boot/FinishSetupSubSystemsCmd.h"

#include "app/assets/ToolAssetData.h"
#include "app/boot/GameInitController.h"
#include "av/sound/SoundManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/KRELCoroutiner.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/DevTools.h"
#endif
#include "platform/engine/scene/SceneManager.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/SceneLoaderSubSystem.h"
#include "services/startup/StartUpSignals.h"

namespace app {

void FinishSetupSubSystemsCmd::Execute() {
    // The controller exists only if a boot scene woke one up and it has not gone since; otherwise
    // there is no kept action to run.
    if (GameInitController::instance == nullptr) {
        core::DLog::LogWarning("There is no boot controller: the start-up goes on without a title");
        return;
    }
    GameInitController::instance->FinishInit();
}

LoadTitleSceneCmd::LoadTitleSceneCmd(const platform::inject::InjectionBinder& injector) : injector_(injector) {}

void LoadTitleSceneCmd::Execute() {
    // Routines, sound and time scale are dealt with before the load, so none of them carries over
    // into the title. The sound step is skipped when no sound manager is registered.
    core::KRELCoroutiner::StopAllCoroutine();
    if (const auto sounds = core::Service::Get<av::SoundManager>()) {
        sounds->stopMusic();
        sounds->StopAmbience();
        sounds->ClearCacheBgmAndAmbience();
    }
    injector_.Get<core::ScaleGameTimeSignal>()->Dispatch(1.0f);
    platform::engine::SceneManager* scenes = GameSceneManager();
    if (scenes == nullptr) {
        core::DLog::LogError("There is no scene manager to load the title with");
        return;
    }
    if (const auto loaded = scenes->LoadScene("TitleScene"); !loaded.Ok()) core::DLog::LogError(loaded.ErrorMessage());
}

LoadStartSceneCmd::LoadStartSceneCmd(const platform::inject::InjectionBinder& injector) : injector_(injector) {}

void LoadStartSceneCmd::Execute() { injector_.Get<LoadTitleSceneSignal>()->Dispatch(); }

#ifdef GAME_DEVELOPER_TOOLS
std::string LoadStartSceneCmd::StartSceneName() {
    const auto& tools = ToolAssetData::DevTools;
    // The override needs both the tools data and its switch; in every other case the name is
    // DevScene.
    return tools && tools->overrideSceneStart ? tools->sceneStart : std::string(kDevScene);
}

void LoadStartSceneCmd::Normally() {
    const auto loader = injector_.TryGet<SceneLoader>();
    if (!loader) {
        core::DLog::LogError("There is no scene loader to load the start scene with");
        return;
    }
    loader->LoadScene(LoadSceneRequest::Plain(StartSceneName()));
}
#endif

}  // namespace app
