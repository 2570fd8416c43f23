/*
 * Builds the battle's drop system and looks up the soul-link bonus. Both begin with the run's
 * record, fetched from the blackboard anew on each call rather than kept. Creation also needs an
 * entity world on the blackboard and a damage system registered in that world, so it has to come
 * after both are in place.
 */
#include "dungeon/drops/DungeonItemDrops.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/drops/DungeonItemDropSystem.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/run/DungeonDataManager.h"

namespace dungeon {

namespace {

DungeonDataManager& DropRunRecord(const core::BlackBoard& board) {
    auto* record = board.GetEntry<DungeonDataManager*>(battle::DungeonBlackBoardName::DUNGEON_DATA_MANAGER);
    if (record == nullptr) throw core::NullReferenceError("Dungeon data manager is null");
    return *record;
}

}  // namespace

float DungeonItemDrops::SoulLinkDropRateBonus() {
    return sources.soulLinks.SoulLinkDropRateBonus(DropRunRecord(dungeonBlackBoard));
}

std::unique_ptr<core::EntitySystem> DungeonItemDrops::CreateDungeonItemDropSystem(float dropRateBonus) {
    const DungeonDataManager& record = DropRunRecord(dungeonBlackBoard);
    auto* world = dungeonBlackBoard.GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD);
    if (world == nullptr) throw core::NullReferenceError("Entity world is null");
    // Services holds this system by reference, so the pointer is checked before it is dereferenced
    // below; a null one ends the creation before any drop logic is made.
    auto* damage = world->SystemManager().GetSystem<battle::DamageCalculationSystem>();
    if (damage == nullptr) throw core::NullReferenceError("Damage calculation system is null");
    return std::make_unique<DungeonItemDropSystem>(
        sources.equipmentDrops.CreateDungeonEquipmentDropLogic(record, sources.draws), dropRateBonus,
        DungeonItemDropSystem::Services{dungeonBlackBoard, *damage, effectPaths, presentation});
}

}  // namespace dungeon
