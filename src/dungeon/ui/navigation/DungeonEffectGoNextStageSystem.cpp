/*
 * Drives one screen effect from three battle signals. The constructor checks the services, makes
 * the effect hidden and then subscribes; a stage clear shows it, and a stage entry or a win hides
 * it. All handlers reach the effect through View(), so a failed creation or a destroyed object
 * turns them into no-ops.
 */
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// The checks read this->services because the parameter of the same name has been moved from. They
// come before any AddListener: a throwing constructor never runs the destructor, so a listener
// added earlier would keep pointing at a dead object.
DungeonEffectGoNextStageSystem::DungeonEffectGoNextStageSystem(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.scene, "Scene");
    core::NotNullReference::Check(this->services.resources, "ResourcesLoader");
    core::NotNullReference::Check(this->services.enterStage.get(), "OnEnterDungeonStageSignal");
    core::NotNullReference::Check(this->services.stageClear.get(), "OnDungeonStageClearSignal");
    core::NotNullReference::Check(this->services.dungeonWin.get(), "DungeonWinSignal");
    InitEffect();
    this->services.enterStage->AddListener(
        OnEnterDungeonStageSignal::Listener(this, &DungeonEffectGoNextStageSystem::OnEnterStage));
    this->services.stageClear->AddListener(
        OnDungeonStageClearSignal::Listener(this, &DungeonEffectGoNextStageSystem::OnClearStage));
    this->services.dungeonWin->AddListener(DungeonWinSignal::Listener(this, &DungeonEffectGoNextStageSystem::OnWin));
}

// The listeners hold this, so they must go before the object does. Each is built again from the
// same object and method as in the constructor, which is how the signal finds the one to remove.
DungeonEffectGoNextStageSystem::~DungeonEffectGoNextStageSystem() {
    services.enterStage->RemoveListener(
        OnEnterDungeonStageSignal::Listener(this, &DungeonEffectGoNextStageSystem::OnEnterStage));
    services.stageClear->RemoveListener(
        OnDungeonStageClearSignal::Listener(this, &DungeonEffectGoNextStageSystem::OnClearStage));
    services.dungeonWin->RemoveListener(DungeonWinSignal::Listener(this, &DungeonEffectGoNextStageSystem::OnWin));
}

void DungeonEffectGoNextStageSystem::InitEffect() {
    try {
        platform::engine::SceneObject& instance = InstantiateUnderPopupCamera(
            *services.scene, *services.resources, helpers::PopupCamera::UI_1, DungeonEffectGoNextStageView::kTemplatePath);
        auto* effect = instance.GetComponent<DungeonEffectGoNextStageView>();
        if (effect == nullptr) {
            // The instance is already in the scene, so it is destroyed before the throw, which the
            // catch below turns into a log entry.
            platform::engine::SceneObject::Destroy(instance);
            throw std::runtime_error(
                fmt::format("'{0}' has no DungeonEffectGoNextStageView", DungeonEffectGoNextStageView::kTemplatePath));
        }
        // Handle and pointer are set together and only after the component was found; on any
        // failure before this, both keep their defaults.
        viewObject = instance.Handle();
        view = effect;
        view->Hide();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("No next-stage effect in this battle: {0}", error.what()));
    }
}

void DungeonEffectGoNextStageSystem::OnEnterStage(int32_t) {
    if (!enabled) return;
    if (DungeonEffectGoNextStageView* effect = View()) effect->Hide();
}

// A clear that arrives while the system is off is not remembered: switching it on later does not
// bring the effect up until the next clear.
void DungeonEffectGoNextStageSystem::OnClearStage(int32_t) {
    if (!enabled) return;
    if (DungeonEffectGoNextStageView* effect = View()) effect->Show();
}

void DungeonEffectGoNextStageSystem::OnWin() {
    if (!enabled) return;
    if (DungeonEffectGoNextStageView* effect = View()) effect->Hide();
}

// The raw pointer dangles once the scene destroys the object, so the handle is asked first.
DungeonEffectGoNextStageView* DungeonEffectGoNextStageSystem::View() const { return viewObject.Alive() ? view : nullptr; }

}  // namespace dungeon
