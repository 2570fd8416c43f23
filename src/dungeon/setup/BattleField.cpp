/*
 * Defines the constructor and destructor here, where the types the header only declares are
 * complete, as the unique_ptr members need.
 */
#include "dungeon/setup/BattleField.h"

#include "battle/ai/AIBattleContext.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/setup/BattleFighterBuilds.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDFighterFactory.h"
#include "dungeon/ui/hud/HUDUtils.h"

namespace dungeon {

BattleField::BattleField(int32_t battleSeed) : random(battleSeed) {}

BattleField::~BattleField() {
    if (entityWorld) entityWorld->Clear();
    // Explicit resets replace the reverse declaration order, which would destroy fighterBuilds
    // before entityTemplate and aiContext; here it outlasts both, and the emptied world goes after
    // them.
    fighterParts.reset();
    aiContext.reset();
    entityTemplate.reset();
    fighterBuilds.reset();
    entityWorld.reset();
}

}  // namespace dungeon
