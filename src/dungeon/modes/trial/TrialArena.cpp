/*
 * Keeps a training monster coming on the trial's battleground. A spawn request goes out, its
 * callback records the new entity's id, and the death of a recorded id triggers the next request.
 * The id set joins the two halves: a monster is not treated as a training monster until its
 * callback has run.
 */
#include "dungeon/modes/trial/TrialArena.h"

#include <iterator>

#include "battle/BattleUtils.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/spawn/MobSpawnInfo.h"
#include "skills/assembly/SkillComponent.h"

namespace dungeon {

void TrialArena::SpawnMonster() {
    // Wrapped before use, not after the increment: the requests go to x = 14, then x = 2, then
    // index 2 becomes 0 and x = 14 comes again.
    if (index >= static_cast<int32_t>(std::size(kSpawnPointsX))) index = 0;
    MobSpawnInfo request;
    request.position = platform::engine::Vector3{kSpawnPointsX[index], 0.0f, 0.0f};
    request.groupId = kTrainingMonsterGroupId;
    request.subId = kTrainingMonsterSubId;
    request.level = kTrainingMonsterLevel;
    ++index;
    spawnMonster.Dispatch(request, [this](core::Entity* monster) {
        if (!monster) return;
        trainingMonsters.insert(monster->Id());
        if (auto* skills = monster->GetComponent<skills::SkillComponent>()) skills->enableUpdate = false;
    });
}

void TrialArena::OnEntityDeath(core::Entity& entity) {
    // The erase doubles as the membership test, so a repeated death of the same id stops here and
    // cannot bring a second monster.
    if (trainingMonsters.erase(entity.Id()) == 0) return;
    if (auto* health = entity.GetComponent<battle::HealthComponent>()) health->ChangeToDeath(battle::DeathReason::InstantKill);
    SpawnMonster();
}

battle::CameraBoundariesData TrialArena::Bounds(battle::CameraBoundariesData boundaries) {
    return boundaries.SetRightPoint(true, kCameraRight).SetLeftPoint(true, kCameraLeft);
}

void TrialArena::ModifyMainStat(core::EntityWorld& world) {
    const auto& allies = world.GroupManager().GetEntities(battle::BattleUtils::ALLIANCE_GROUP);
    for (int i = 0; i < allies.Count(); ++i) {
        auto* attack = allies[i]->GetComponent<battle::AttackComponent>();
        if (!attack) continue;
        attack->originalAttackDamage = kHeroAttackDamage;
        attack->SetCurAttackDamage(kHeroAttackDamage);
    }
}

}  // namespace dungeon
