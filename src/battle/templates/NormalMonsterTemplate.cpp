/*
 * Builds an ordinary monster from the monster base and its added parts, then starts a delayed
 * spawn flash unless its config id belongs to the group without one.
 */
#include "battle/templates/NormalMonsterTemplate.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/view/CachingComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"

namespace battle {
namespace {

// Takes an id instead of an entity reference, because the monster may be gone when the routine
// resumes two frames later. The lookup then finds no entity and the flash is skipped.
core::Routine FlashWhenSpawned(core::EntityWorld* world, int32_t entityId) {
    co_await core::WaitFrames{2};
    core::Entity* entity = world ? world->GetEntity(entityId) : nullptr;
    if (auto* caching = entity ? entity->GetComponent<CachingComponent>() : nullptr) caching->SetHitFlash(FlashType::Spawn);
}

}  // namespace

void NormalMonsterTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    BaseMonsterTemplate::OnBuild(entity, args);
    AddMonsterParts(entity, args, true);
}

void NormalMonsterTemplate::Final(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    BaseMonsterTemplate::Final(entity, args);
    // Compares only the start of the id, so every config id with this prefix goes without the
    // flash.
    if (MonsterConfigId(args).starts_with(kNoSpawnFlashGroup)) return;
    auto* world = Services().dungeonBlackBoard.GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    RoutineRunner().StartRoutine(FlashWhenSpawned(world, entity.Id()), true);
}

}  // namespace battle
