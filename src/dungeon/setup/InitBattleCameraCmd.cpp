/*
 * Creates the battle camera entity from what earlier steps stored: the entity world on the
 * blackboard and the main camera object in the configuration cache. The checks all come before
 * CreateEntity, so a missing piece leaves no half-made entity in the world.
 */
#include "dungeon/setup/InitBattleCameraCmd.h"

#include "battle/ai/AIBattleContext.h"
#include "battle/camera/CameraComponent.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

InitBattleCameraCmd::InitBattleCameraCmd(const platform::inject::InjectionBinder& binder)
    : InitBattleCameraCmd([&binder] {
          // The lambda is called on the spot, so the binder is asked before the delegated
          // constructor runs.
          const auto scene = BattleSceneServices::Of(binder);
          return Services{scene.board, scene.battleField, scene.sceneLoader};
      }()) {}

void InitBattleCameraCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    core::EntityWorld& world = Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD),
                                        "EntityWorld");
    platform::engine::SceneObject& cameraObject =
        Required(Required(services.battleField, "BattleField").configCache.GetDungeonMainCamera(), "MainCamera");
    platform::engine::Camera& camera = Required(cameraObject.GetComponent<platform::engine::Camera>(), "Camera");
    core::Entity& entity = world.CreateEntity();
    battle::CameraComponent& component = entity.AddComponent(battle::CameraComponent(board));
    ConfigureCamera(component);
    component.SetCamera(camera);
    // Readers get a bare pointer to the entity. The AI context below is found only if the step
    // that creates the battle systems has already run; without one, the camera is still set up.
    board.SetEntry<core::Entity*>(DungeonService::Keys::ENTITY_CAMERA, &entity);
    // The AI's wandering and edge tests read the camera's bounds.
    if (auto* ai = board.GetEntry<battle::AIBattleContext*>(battle::AIBattleContext::BLACKBOARD_NAME))
        ai->SetCameraEntity(&entity);
}

}  // namespace dungeon
