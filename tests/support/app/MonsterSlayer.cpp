/*
 * Wins a running battle by acting on it once per call. Each call finds the dungeon's context
 * afresh from the scene, reads the world, hero, run and input system through its board, pushes the
 * stick to the right and kills the living enemies. Nothing is kept between calls, so it can run
 * before, during and after a battle.
 */
#include "support/app/MonsterSlayer.h"

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace app_test {

void MonsterSlayer::AfterFrame(platform::engine::Scene& scene) {
    using Keys = battle::DungeonBlackBoardName;
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    dungeon::DungeonContext* context = view != nullptr ? view->GetContext() : nullptr;
    if (context == nullptr) return;
    const auto board = context->Injection().TryGet<dungeon::DungeonService>();
    auto* world = board ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
    auto* hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
    auto* run = board ? board->GetEntry<dungeon::Dungeon*>(Keys::DUNGEON_MONITOR) : nullptr;
    auto* input = world ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
    // The world needs no check of its own, because an input system is only found through one.
    // Until the run has started, the call does nothing.
    if (hero == nullptr || input == nullptr || run == nullptr || !run->IsStarted()) return;
    // The stick is held to the right, as a player walks on after a stage.
    input->CallBack(battle::ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(hero->Id(), {1.0f, 0.0f}));
    for (core::Entity* entity : world->EntityManager().ActiveEntities()) {
        if (!battle::BattleUtils::IsValidEntity(entity) || entity->Group() != battle::BattleUtils::ENEMY_GROUP) continue;
        // The check for life keeps a monster that is already dead, but still among the active
        // entities, from being put to death again on the next frame.
        if (auto* health = entity->GetComponent<battle::HealthComponent>(); health && health->IsAlive())
            health->ChangeToDeath(battle::DeathReason::InstantKill);
    }
}

}  // namespace app_test
