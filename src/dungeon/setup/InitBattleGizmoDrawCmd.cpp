/*
 * Sets up debug-shape drawing for a battle: the binder constructor gathers the services, then Run
 * registers the drawing system, creates one entity with a renderer component tied to the scene,
 * and publishes that component. The entity world must already be on the blackboard under
 * ENTITY_WORLD, since Run takes it from there.
 */
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"

#include <memory>

#include "battle/camera/GizmoRenderer.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

InitBattleGizmoDrawCmd::InitBattleGizmoDrawCmd(const platform::inject::InjectionBinder& binder)
    : InitBattleGizmoDrawCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          return Services{scene.board, binder.Get<platform::engine::Scene>().get(), scene.sceneLoader};
      }()) {}

void InitBattleGizmoDrawCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    core::EntityWorld& world = Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD),
                                        "EntityWorld");
    platform::engine::Scene& scene = Required(services.scene, "Scene");
    world.SystemManager().SetSystem(std::make_unique<battle::GizmoDrawSystem>(true), core::GameLoopType::Update, 100,
                                    core::ExecutionType::Synchronous);
    core::Entity& entity = world.CreateEntity();
    auto& renderer = entity.AddComponent(battle::GizmoRendererComponent(scene));
    // The entry is a plain pointer to the component AddComponent returned, so it is usable only
    // while that component stays in place.
    board.SetEntry<battle::GizmoRendererComponent*>(DungeonService::Keys::GIZMOS, &renderer);
}

}  // namespace dungeon
