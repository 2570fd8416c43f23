/*
 * Opens the pause popup when the application is paused or the back key is pressed during a battle,
 * and asks whether to quit when back is pressed while a scene loads. Listen hooks both events to
 * static handlers, which test the state afresh on each event. Both need the battle interface to be
 * on screen, judged by the camera that draws it and by its panel's alpha. Stop ends the listening.
 */
#include "dungeon/ui/screen/BattleInterfacePause.h"

#include "av/localization/LocalizationText.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ApplicationHandler.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;

// Searches depth first, a node before its children, and returns the first camera that draws the
// layer.
const platform::ui::UiCamera* CameraDrawingLayer(const SceneObject& root, int layer) {
    if (const auto* camera = root.GetComponent<platform::ui::UiCamera>();
        camera != nullptr && camera->GetCamera().DrawsLayer(layer))
        return camera;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const auto* found = CameraDrawingLayer(*root.GetChild(i), layer)) return found;
    }
    return nullptr;
}

// A missing config manager, config or tutorial entry counts as "not the tutorial", so pausing
// stays possible.
bool IsTutorialDungeon(GameStaticData& playState) {
    const auto configs = playState.GetConfigManager();
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    const config::Dungeon* tutorial = dungeons ? dungeons->GetTutorialDungeon() : nullptr;
    return tutorial != nullptr && playState.GetCurrentAdventureDungeonEnter() == tutorial->id;
}

}  // namespace

// Ancestors are tried first, nearest one first, then the whole scene root by root. The layer
// tested is the object's own throughout, so a camera on a parent that does not draw it is passed
// over.
const platform::ui::UiCamera* InterfaceCameraOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* camera = at->GetComponent<platform::ui::UiCamera>();
            camera != nullptr && camera->GetCamera().DrawsLayer(object.Layer()))
            return camera;
    }
    const platform::engine::Scene& scene = object.OwnerScene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (const auto* camera = CameraDrawingLayer(*scene.GetRoot(i), object.Layer())) return camera;
    }
    return nullptr;
}

// The signals are kept as plain pointers and may be null; the binder's bindings must outlive these
// services.
BattleInterfacePause::Services BattleInterfacePause::Services::Of(const platform::inject::InjectionBinder& binder) {
    return {ScreenServices::Of(binder), binder.TryGet<ShowConfirmPopupSignal>().get(),
            binder.TryGet<QuitApplicationSignal>().get()};
}

void BattleInterfacePause::Listen(const SceneObject& interfaceRoot, const Services* services) {
    // Ends an earlier listening first, so calling Listen again does not leave two pairs of
    // listeners.
    Stop();
    application = core::ApplicationHandler::instance();
    if (application == nullptr || services == nullptr) return;
    // Both listeners hold the root by reference and the services by pointer, so the two must stay
    // alive until Stop.
    pauseListener = application->ListenOnPause([&interfaceRoot, services] { OnApplicationPause(interfaceRoot, *services); });
    backListener = application->ListenOnBack([&interfaceRoot, services] { OnBack(interfaceRoot, *services); });
}

void BattleInterfacePause::Stop() {
    // The handler may have gone first (the application ends before its scene).
    if (application != nullptr && core::ApplicationHandler::instance() == application) {
        application->UnListenOnPause(pauseListener);
        application->UnListenOnBack(backListener);
    }
    application = nullptr;
}

void BattleInterfacePause::Pause(const ScreenServices& screen) {
    if (DungeonSignalManager* signals = screen.Signals(); signals && signals->ShowDungeonPausePopupSignal)
        signals->ShowDungeonPausePopupSignal->Dispatch();
}

// A camera that is missing or switched off, on either its own component or the engine camera,
// means off screen. An interface without a panel counts as shown; with one, only an alpha of
// exactly 0 hides it.
bool BattleInterfacePause::IsOnScreen(const SceneObject& interfaceRoot) {
    const platform::ui::UiCamera* camera = InterfaceCameraOf(interfaceRoot);
    if (camera == nullptr || !camera->IsActiveAndEnabled() || !camera->GetCamera().IsActiveAndEnabled()) return false;
    const auto* panel = interfaceRoot.GetComponent<platform::ui::Panel>();
    return panel == nullptr || panel->alpha != 0.0f;
}

void BattleInterfacePause::OnApplicationPause(const SceneObject& interfaceRoot, const Services& services) {
    GameStaticData* playState = services.screen.playState;
    // Leaves early while a scene loads or the game is already paused, so a second event does not
    // open the popup again. OnBack relies on the loading case doing nothing here.
    if (playState == nullptr || playState->IsInLoadingScene() || playState->IsPaused()) return;
    if (!IsOnScreen(interfaceRoot)) return;
    const DungeonDataManager* record = services.screen.RunRecord();
    // Without a run record, or once the dungeon has ended, there is no battle to pause.
    if (record == nullptr || record->IsDungeonEnd()) return;
    if (IsTutorialDungeon(*playState)) return;
    Pause(services.screen);
}

void BattleInterfacePause::OnBack(const SceneObject& interfaceRoot, const Services& services) {
    if (!IsOnScreen(interfaceRoot)) return;
    // In play this opens the pause popup and the loading check below then returns. While a scene
    // loads it does nothing and the quit question follows, so one press normally leads to one
    // popup.
    OnApplicationPause(interfaceRoot, services);
    GameStaticData* playState = services.screen.playState;
    if (playState == nullptr || !playState->IsInLoadingScene() || services.showConfirmPopup == nullptr) return;
    ShowConfirmPopupParameter question;
    question.content = av::LocalizationText::GetString("CLOSE_APP_CONFIRM_TEXT", true);
    question.btnLefttext = av::LocalizationText::BTN_NO();
    question.btnRightText = av::LocalizationText::BTN_YES();
    // Captures only the signal's pointer, not the services, as the button is pressed after this
    // call has returned; the signal itself must still exist then.
    question.btnRightAction = [quit = services.quitApplication] {
        if (quit != nullptr) quit->Dispatch();
    };
    question.enableClose = false;
    question.enableBack = false;
    services.showConfirmPopup->Dispatch(std::move(question));
}

}  // namespace dungeon
