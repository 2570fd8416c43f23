/*
 * Points arrows at fighters left or right of the battle camera's view. Each step gives a navigator
 * its arrow if it has none, then measures the fighter's horizontal viewport position and shows or
 * hides the arrow. The stage signals only flip isClearStage, which hides the arrows of navigators
 * that ask for it. The camera entity, the interface camera object and the per-step visibility data
 * are shared by all navigators, and one failed arrow creation stops further attempts for the
 * system's life.
 */
#include "dungeon/ui/navigation/DungeonNavigationSystem.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/navigation/MonsterNavigatorView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// Every check runs before the first AddListener, so a missing service throws while no signal holds
// a pointer to this object yet.
DungeonNavigationSystem::DungeonNavigationSystem(bool subscribeSimTime, Services services)
    : ComponentProcessingSystem(subscribeSimTime), services(std::move(services)) {
    core::NotNullReference::Check(this->services.board, "DungeonService");
    core::NotNullReference::Check(this->services.scene, "Scene");
    core::NotNullReference::Check(this->services.resources, "ResourcesLoader");
    core::NotNullReference::Check(this->services.enterStage.get(), "OnEnterDungeonStageSignal");
    core::NotNullReference::Check(this->services.stageClear.get(), "OnDungeonStageClearSignal");
    this->services.enterStage->AddListener(
        OnEnterDungeonStageSignal::Listener(this, &DungeonNavigationSystem::OnEnterStage));
    this->services.stageClear->AddListener(
        OnDungeonStageClearSignal::Listener(this, &DungeonNavigationSystem::OnClearStage));
}

// Both signals hold this, so the same object and method pairs are taken off before the system
// goes.
DungeonNavigationSystem::~DungeonNavigationSystem() {
    services.enterStage->RemoveListener(
        OnEnterDungeonStageSignal::Listener(this, &DungeonNavigationSystem::OnEnterStage));
    services.stageClear->RemoveListener(
        OnDungeonStageClearSignal::Listener(this, &DungeonNavigationSystem::OnClearStage));
}

void DungeonNavigationSystem::Process() {
    // Marks the last step's visibility data as stale before the entities are visited; without it,
    // IsBodyVisible would go on answering from old camera positions.
    visibilityCollected = false;
    ComponentProcessingSystem::Process();
}

void DungeonNavigationSystem::Process(core::Entity& entity, battle::MonsterNavigatorComponent& navigator, float) {
    if (navigator.IsRemoved()) return;
    // Creation can fail or be put off, and the position check still runs then, so Show and Hide
    // are also called on navigators without a view.
    if (!navigator.HasView()) AttachArrow(navigator);
    if (core::Entity* camera = GetCameraEntity()) CheckPosition(*camera, entity, navigator);
}

core::Entity* DungeonNavigationSystem::GetCameraEntity() {
    // A null entry is not final: the board is asked on each call until the camera entity appears,
    // and then the pointer is kept for good.
    if (cameraEntity == nullptr) {
        cameraEntity = services.board->GetEntry<core::Entity*>(DungeonService::Keys::ENTITY_CAMERA);
    }
    return cameraEntity;
}

void DungeonNavigationSystem::CheckPosition(core::Entity& camera, core::Entity& monster,
                                            battle::MonsterNavigatorComponent& navigator) {
    const auto* cameraComponent = camera.GetComponent<battle::CameraComponent>();
    const auto* mediator = monster.GetComponent<battle::CharacterMediatorComponent>();
    if (cameraComponent == nullptr || cameraComponent->camera == nullptr || mediator == nullptr) return;
    // The view spans 0 to 1 horizontally, with both edges counting as inside; height plays no
    // part.
    const float x = navigator.ViewportX(*cameraComponent->camera, mediator->GetSceneObject());
    // Inside the battle camera's view, or its body seen by another camera:
    // no arrow. Only a fighter outside the view is tested against the
    // cameras and has the interface camera looked up: most are inside.
    const bool outsideView = x < 0.0f || x > 1.0f;
    const platform::engine::Camera* interfaceCamera = outsideView ? InterfaceCamera() : nullptr;
    // The order of the tests matters: the null test protects the dereference in the else branch,
    // and IsBodyVisible comes last because its first call in a step collects data over the whole
    // scene.
    if (!outsideView || (isClearStage && navigator.DisableWhenClearStage()) || interfaceCamera == nullptr ||
        IsBodyVisible(monster)) {
        navigator.Hide();
    } else {
        // Passes the signed distance past the nearer edge, in view widths: x = -0.2 stays -0.2 for
        // the left side, x = 1.3 becomes 0.3 for the right.
        navigator.Show(x < 0.0f ? x : x - 1.0f, *interfaceCamera);
    }
}

bool DungeonNavigationSystem::IsBodyVisible(core::Entity& monster) {
    // Collected at most once per step, by the first fighter that needs it, and not at all in a
    // step where none does.
    if (!visibilityCollected) {
        visibility.Collect(*services.scene);
        visibilityCollected = true;
    }
    const auto* caching = monster.GetComponent<battle::CachingComponent>();
    const platform::engine::Renderer* body = caching != nullptr ? caching->GetRenderer() : nullptr;
    // A fighter without a caching component or renderer counts as not seen, so its arrow may still
    // show.
    return body != nullptr && visibility.IsVisibleToAnyCamera(*body);
}

void DungeonNavigationSystem::OnEnterStage(int32_t) { isClearStage = false; }

void DungeonNavigationSystem::OnClearStage(int32_t) { isClearStage = true; }

void DungeonNavigationSystem::AttachArrow(battle::MonsterNavigatorComponent& navigator) {
    // The failure is remembered for all navigators, so a broken template is logged once and not
    // for each monster on each step.
    if (arrowTemplateFailed) return;
    const auto* hud = services.board->GetEntry<HUDConfigInScene*>(DungeonService::Keys::HUD_CONFIG_INSCENE);
    platform::engine::SceneObject* hudRoot = hud != nullptr ? hud->HUDRoot() : nullptr;
    // A missing HUD root is not treated as a failure: the flag stays clear and the next step tries
    // again.
    if (hudRoot == nullptr) return;
    try {
        // The arrows share one interface camera object; the handle is checked so that it is
        // fetched again if the scene has destroyed it.
        if (!interfaceCameraObject.Alive()) {
            interfaceCameraObject =
                PopupCameraObject(*services.scene, *services.resources, helpers::PopupCamera::UI_1).Handle();
        }
        // The lambda limits the lending of arrowNames to the instantiation itself, so it has ended
        // before the result is examined.
        auto made = [&] {
            const platform::memory::TextReserve::Lending lending(arrowNames);
            return platform::engine::InstantiateTemplate(services.resources->Assets(), *services.scene,
                                                         MonsterNavigatorView::kTemplatePath, hudRoot);
        }();
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        platform::engine::SceneObject& arrow = *made.Value();
        auto* view = arrow.GetComponent<MonsterNavigatorView>();
        if (view == nullptr) {
            // The arrow already hangs under the HUD root, so it is destroyed before the throw to
            // avoid leaving an unmanaged one on screen.
            platform::engine::SceneObject::Destroy(arrow);
            throw std::runtime_error(fmt::format("'{0}' has no MonsterNavigatorView", MonsterNavigatorView::kTemplatePath));
        }
        // The layer comes from the interface camera's object, not from the HUD root, and is set
        // before the navigator takes over the arrow.
        arrow.SetLayer(interfaceCameraObject.Get()->Layer(), true);
        navigator.AttachView(arrow, *view);
    } catch (const std::exception& error) {
        arrowTemplateFailed = true;
        core::DLog::LogError(fmt::format("No off-screen arrows in this battle: {0}", error.what()));
    }
}

// Null until AttachArrow has obtained the camera object, and again once that object is gone;
// CheckPosition then hides the arrow.
platform::engine::Camera* DungeonNavigationSystem::InterfaceCamera() const {
    platform::engine::SceneObject* object = interfaceCameraObject.Get();
    return object != nullptr ? object->GetComponent<platform::engine::Camera>() : nullptr;
}

}  // namespace dungeon
