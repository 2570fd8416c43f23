#pragma once

#include <string_view>

namespace dungeon {

// Names of the battle scene's named injection bindings.
struct DungeonInjectionName {
    static constexpr std::string_view PREFIX = "Dungeon";
    // The battle scene's container of sub-systems.
    static constexpr std::string_view DUNGEON_DEFAULT_SYSTEM = "DungeonDefaultSystem";
    // The monster spawner handed to the dungeon's triggers.
    static constexpr std::string_view DUNGEON_GAME_OBJECT_SPAWNER = "DungeonDungeonGameObjectSpawner";
    // The monster spawner of the monster-summoning skills.
    static constexpr std::string_view SKILL_MONSTER_SPAWNER = "DungeonSkillMonsterSpawner";
};

}  // namespace dungeon
