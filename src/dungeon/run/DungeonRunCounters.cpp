/*
 * Adds up the hero's damage by resolving the damaged entity's id at each hit. The world is fetched
 * anew every time, and without one the total stays unchanged.
 */
#include "dungeon/run/DungeonRunCounters.h"

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"

namespace dungeon {

void DungeonDamageTaken::OnEntityBeDealDamage(int32_t entityId, float damage) {
    const auto* world = dungeonBlackBoard->GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD);
    const core::Entity* entity = world ? world->GetEntity(entityId) : nullptr;
    if (entity != nullptr && entity->Tag() == battle::BattleUtils::MAIN_CHARACTER_TAG) damageTaken += damage;
}

}  // namespace dungeon
