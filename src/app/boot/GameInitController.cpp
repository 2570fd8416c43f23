/*
 * Decides the first scene and bridges the boot scene to the start-up chain. Init keeps one action
 * and has the game-init object made; FinishInit, called from the start-up's end, marks the set-up
 * done and runs that action. Later Init calls then run theirs at once.
 */
#include "app/boot/GameInitController.h"

#include "app/assets/BuildConfigTool.h"
#include "core/DLog.h"
#include "platform/engine/scene/SceneObject.h"

namespace app {

GameInitController* GameInitController::instance = nullptr;

void GameInitController::Awake() {
    instance = this;
    if (services_.keepAcrossScenes) {
        // The controller may sit on a child, but keepAcrossScenes takes a root object, so the walk
        // goes up to the topmost parent.
        platform::engine::SceneObject* root = &Owner();
        while (root->Parent() != nullptr) root = root->Parent();
        services_.keepAcrossScenes(*root);
    }
    GoToFirstScene();
}

void GameInitController::GoToFirstScene() {
    const auto build = services_.assets ? BuildConfigTool::Load(*services_.assets) : nullptr;
    if (services_.startInDevScene || (build && build->isBuildDev)) {
        GoToDevScene();
        return;
    }
    if (services_.loadScene) services_.loadScene("TitleScene");
}

void GameInitController::OnDestroy() {
    // A newer controller may already have replaced this one, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

void GameInitController::GoToDevScene() {
    Init([loadScene = services_.loadScene] {
        if (loadScene) loadScene("DevScene");
    });
}

void GameInitController::Init(std::function<void()> finish) {
    if (hasInit) {
        if (finish) finish();
        return;
    }
    onInitFinish = finish ? std::move(finish) : [] {};
    if (services_.instantiateGameInit) services_.instantiateGameInit();
    else core::DLog::LogError("The boot scene has no game-init object to make");
}

void GameInitController::FinishInit() {
    hasInit = true;
    // The action is taken out and the member reset before the call, so an action that calls Init
    // again finds a finished, consistent state.
    const std::function<void()> finish = std::move(onInitFinish);
    onInitFinish = [] {};
    if (finish) finish();
}

}  // namespace app
