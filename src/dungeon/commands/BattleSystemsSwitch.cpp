/*
 * Holds the battle still or lets it run by setting the update flag of each system the world has.
 * The dungeon system goes first, through its own setter, and the others have `enableUpdate`
 * written directly. No earlier state is remembered, so enabling turns on every listed system, even
 * one that was already off before the battle was held.
 */
#include "dungeon/commands/BattleSystemsSwitch.h"

#include "battle/ai/NewMonsterAISystem.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/MovementSystem.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/environment/DungeonSystem.h"
#include "skills/assembly/SkillSystem.h"

namespace dungeon {

namespace {

// The fold over the comma operator runs left to right, so the order of the template arguments is
// the order of switching.
template <class... Systems>
void SetEnableUpdate(core::SystemManager& systems, bool enabled) {
    const auto set = [&](auto* system) {
        if (system) system->enableUpdate = enabled;
    };
    (set(systems.GetSystem<Systems>()), ...);
}

}  // namespace

void SetDungeonSystemEnabled(core::EntityWorld& world, bool enabled) {
    if (auto* dungeonSystem = world.SystemManager().GetSystem<DungeonSystem>()) dungeonSystem->SetEnableUpdate(enabled);
}

void SetBattleSystemsEnabled(core::EntityWorld& world, bool enabled) {
    SetDungeonSystemEnabled(world, enabled);
    SetEnableUpdate<battle::UniversalInputSystem, battle::MovementSystem, battle::DamageCalculationSystem,
                    battle::NewMonsterAISystem, skills::SkillSystem, battle::CharacterStateMachineSystem>(
        world.SystemManager(), enabled);
}

}  // namespace dungeon
