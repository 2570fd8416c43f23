#include "dungeon/setup/BattleField.h"

#include "battle/templates/EntityTemplateManager.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/ui/HUDConfigInScene.h"

namespace dungeon {

const battle::TerrainGround* BattleConfigCache::GetDungeonTerrainCollider() const {
    return cache.GetDungeonTerrainCollider();
}

BattleField::BattleField(int32_t battleSeed) : random(battleSeed) {}

BattleField::~BattleField() {
    if (entityWorld) entityWorld->Clear();
    entityTemplate.reset();
    entityWorld.reset();
}

}  // namespace dungeon
