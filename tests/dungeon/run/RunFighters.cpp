/*
 * Builds the fighters that the run's counters are tested with. Make creates an entity in the
 * shared world, gives it a model in the scene and caches build arguments that carry the spawn
 * source and a RunFighterRows, from which the level and type can be read.
 */
#include "RunFighters.h"

#include "battle/fighter/FighterSummonedMonster.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"

namespace run_test {

RunFighterRows::RunFighterRows(int32_t groupId, int32_t subId, int32_t level, std::string type)
    : AbsHeroData(groupId, subId, level), levelStats(std::make_shared<config::HeroLevelStats>()) {
    levelStats->type = std::move(type);
}

core::Entity& RunFighters::Make(const RunFighter& fighter) {
    core::Entity& entity = world.CreateEntity();
    entity.SetGroup(fighter.group);
    entity.SetTag(fighter.tag);
    auto& model = scene.CreateObject("Fighter " + std::to_string(entity.Id()));
    entity.AddComponent(battle::CharacterMediatorComponent({}, model, "Default"));
    auto rows = std::make_shared<RunFighterRows>(fighter.groupId, fighter.subId, fighter.level, fighter.type);
    battle::BaseHeroTemplateArgs args(rows, nullptr, {}, model, battle::HpBarType::NONE, 0, fighter.source, std::nullopt);
    entity.AddComponent(battle::CacheTemplateArgsComponent(args.Share()));
    // The mark sits on the model and does not follow from the source: a fighter with the Skill
    // source is marked as summoned only when the flag is set too.
    if (fighter.summoned) model.AddComponent<battle::FighterSummonedMonster>(world, entity.Id()).MarkSpawnedByOtherFighter();
    return entity;
}

}  // namespace run_test
