/*
 * Fills the blackboard with the effect pool and the template manager, then registers the templates
 * in the given world.
 */
#include "devtools/doubles/TestProjectileEntityFactory.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/TemplateServices.h"

namespace devtools {

TestProjectileEntityFactory::TestProjectileEntityFactory(core::EntityWorld& entityWorld, battle::EffectPool& effectPool)
    : skills::ProjectileEntityFactory(board), templates(battle::TemplateServices{board}) {
    board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, &effectPool);
    board.SetEntry<battle::EntityTemplateManager*>(battle::DungeonBlackBoardName::ENTITY_TEMPLATE, &templates);
    // Comes last, so both entries are on the board by then.
    templates.Init(entityWorld);
}

}  // namespace devtools
