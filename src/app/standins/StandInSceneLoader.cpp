/*
 * Swaps one scene logic for another in a single synchronous call and keeps failures as messages. A
 * load raises the loading flag, tears down the old scene, builds the new one and then runs the
 * finishing steps. An error or a trip to "Main" takes a shared leaving path, which parks the old
 * scene instead of freeing it.
 */
#include "app/standins/StandInSceneLoader.h"

#include <exception>

#include "app/state/PlayState.h"
#include "av/sound/SoundManager.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/loop/TimeSource.h"

namespace app {

void StandInSceneLoader::LoadScene(dungeon::LoadSceneRequest request) {
    // A request made while LoadDirect still runs is dropped, and its onFinish is not called.
    if (loading) {
        core::DLog::Log("Is in loading scene");
        return;
    }
    SetLoading(true);
    if (core::KRELCoroutiner::HostExists()) core::KRELCoroutiner::StopAllCoroutine();
    if (current) current->Unload();
    retired.reset();
    current = request.sceneLogic;
    current->OnStartLoad();
    if (sounds) {
        sounds->stopMusic();
        sounds->StopAmbience();
    }
    if (time) time->SetTimeScale(1.0f);
    loadingScreen = request.showLoadingScene;
    currentScene = current->SceneName();
    try {
        current->LoadDirect();
    } catch (const std::exception& error) {
        SetLoading(false);
        LeaveWithError(error.what());
        return;
    }
    // Cleared before onFinish runs, so that callback may itself start another load.
    SetLoading(false);
    PlayState()->SetCurrentScene(currentScene);
    if (request.autoDestroyLoadingScene) ForceDestroyLoadingScreen();
    if (request.onFinish) request.onFinish();
}

void StandInSceneLoader::SetLoading(bool value) {
    loading = value;
    PlayState()->SetInLoadingScene(value);
}

void StandInSceneLoader::LeaveWithError(const std::string& message) {
    core::DLog::LogError(message);
    errors.push_back(message);
    ForceDestroyLoadingScreen();
    LeaveForMain();
}

void StandInSceneLoader::LoadMainScene() {
    if (currentScene == "Main") return;
    // A routine of the scene left (an opening still playing) must not wake
    // over its freed objects.
    if (core::KRELCoroutiner::HostExists()) core::KRELCoroutiner::StopAllCoroutine();
    if (time) time->SetTimeScale(1.0f);
    LeaveForMain();
}

void StandInSceneLoader::LeaveForMain() {
    // The move below leaves current null, so the next load does not unload this scene a second
    // time.
    if (current) current->Unload();
    // Kept until the next load: the scene left may still be on the stack.
    retired = std::move(current);
    currentScene = "Main";
}

}  // namespace app
