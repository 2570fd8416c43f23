/*
 * Splits a failed run into its two endings. Execute turns the popup camera off and dispatches the
 * input and AI signal, then reads the hero's health from the blackboard and dispatches exactly one
 * of the two ending signals. The services are checked once at construction, while the hero is
 * looked up anew at each Execute and may be missing by then.
 */
#include "dungeon/commands/DungeonFailedCmd.h"

#include "battle/damage/HealthComponent.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

platform::engine::Camera* FailedRunPopupCamera(const platform::inject::InjectionBinder& binder) {
    platform::engine::SceneObject& object = PopupCameraObject(*binder.Get<platform::engine::Scene>(),
                                                              *binder.Get<core::ResourcesLoader>(),
                                                              helpers::PopupCamera::UI_1);
    // Null when the camera object has no Camera component; the constructor taking Services then
    // throws, so Execute can use the camera without a check.
    return object.GetComponent<platform::engine::Camera>();
}

}  // namespace

DungeonFailedCmd::DungeonFailedCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.popupCamera, "PopupCamera UI_1");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.disableInputAndAiSignal, "DisableInputAndAiSignal");
    core::NotNullReference::Check(services.mainCharacterDeathSignal, "MainCharacterDeathSignal");
    core::NotNullReference::Check(services.dungeonLoseByTimeSignal, "DungeonLoseByTimeSignal");
}

DungeonFailedCmd::DungeonFailedCmd(const platform::inject::InjectionBinder& binder)
    : DungeonFailedCmd(Services{FailedRunPopupCamera(binder), binder.Get<DungeonService>().get(),
                                binder.Get<DisableInputAndAISignal>().get(),
                                binder.Get<MainCharacterDeathSignal>().get(),
                                binder.Get<DungeonLoseByTimeSignal>().get()}) {}

void DungeonFailedCmd::Execute() {
    services.popupCamera->SetEnabled(false);
    services.disableInputAndAiSignal->Dispatch(true);
    const auto* hero = services.board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
    const auto* health = hero ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    // The time-out needs a hero shown to be alive. No hero, or a hero without a HealthComponent,
    // leaves health null and takes the death branch, just as a HealthComponent that is not alive
    // does.
    if (health && health->IsAlive()) {
        services.dungeonLoseByTimeSignal->Dispatch();
    } else {
        services.mainCharacterDeathSignal->Dispatch();
    }
}

}  // namespace dungeon
