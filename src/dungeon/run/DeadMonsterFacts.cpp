/*
 * Reads each answer afresh from the fighter's components and keeps no state; where a component or
 * a link behind it is missing, the answer is false or null, not an error.
 */
#include "dungeon/run/DeadMonsterFacts.h"

#include "battle/BattleUtils.h"
#include "battle/fighter/FighterSummonedMonster.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon::DeadMonsterFacts {

bool IsEnemy(const core::Entity& entity) { return entity.Group() == battle::BattleUtils::ENEMY_GROUP; }

bool IsSpawnedByOtherFighter(const core::Entity& entity) {
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    const auto* model = mediator ? mediator->GetSceneObject() : nullptr;
    const auto* summoned = model ? model->GetComponent<battle::FighterSummonedMonster>() : nullptr;
    return summoned != nullptr && summoned->IsSpawnedByOtherFighter();
}

// Hands out a bare pointer without ownership, so it must not be kept beyond the cached arguments.
const battle::BaseHeroTemplateArgs* TemplateArgsOf(const core::Entity& entity) {
    const auto* cached = entity.GetComponent<battle::CacheTemplateArgsComponent>();
    return cached ? cached->args.get() : nullptr;
}

// Takes a reference, so a null from TemplateArgsOf has to be ruled out first.
bool IsBoss(const battle::BaseHeroTemplateArgs& args) {
    if (!args.heroData) return false;
    const auto level = args.heroData->GetHeroLevelStats();
    return level && level->type == "boss";
}

}  // namespace dungeon::DeadMonsterFacts
