/*
 * Passes the command on to the death system of the world on the blackboard; the world is looked up
 * at each Execute, so the command may be made before there is one.
 */
#include "battle/damage/ClearAllCorpseCmd.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/EntityDeathSystem.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "platform/inject/InjectionBinder.h"

namespace battle {

ClearAllCorpseCmd::ClearAllCorpseCmd(const platform::inject::InjectionBinder& injection)
    : dungeonBlackBoard(injection.Get<core::BlackBoard>()) {}

void ClearAllCorpseCmd::Execute() {
    auto* world = dungeonBlackBoard->GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    if (world == nullptr) return;
    if (auto* deathSystem = world->SystemManager().GetSystem<EntityDeathSystem>()) deathSystem->ClearAllCorpse();
}

}  // namespace battle
