#include "dungeon/setup/BattleField.h"

#include "battle/templates/EntityTemplateManager.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/ecs/EntityWorld.h"

namespace dungeon {

BattleField::~BattleField() {
    if (entityWorld) entityWorld->Clear();
    entityTemplate.reset();
    entityWorld.reset();
}

}  // namespace dungeon
