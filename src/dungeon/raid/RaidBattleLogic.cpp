/*
 * Switches off the AI of a dead party member's pets: the dying entity's pet list gives ids, which
 * are looked up in the entity world, and an id without an entity or without that AI component is
 * skipped.
 */
#include "dungeon/raid/RaidBattleLogic.h"

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/view/PetListComponent.h"
#include "core/ecs/EntityWorld.h"

namespace dungeon {

void RaidBattleLogic::OnEntityDie(const core::Entity& entity) {
    if (!disablePetAfterCharacterDie || entity.Group() != battle::BattleUtils::ALLIANCE_GROUP) return;
    const auto* pets = entity.GetComponent<battle::PetListComponent>();
    if (pets == nullptr) return;
    for (const int32_t petId : pets->PetEntities()) {
        core::Entity* pet = entityWorld.GetEntity(petId);
        if (auto* ai = pet ? pet->GetComponent<battle::NewMonsterAIComponent>() : nullptr) ai->SetEnable(false);
    }
}

}  // namespace dungeon
