#pragma once

#include <string_view>

namespace battle {

// The keys of the battle blackboard, under which every battle part finds the
// run's shared objects. Compared as exact texts.
struct DungeonBlackBoardName {
    static constexpr std::string_view ENTITY_WORLD = "EntityWorld";
    static constexpr std::string_view MAIN_CHARACTER = "m";
    static constexpr std::string_view ENTITY_TEMPLATE = "entityTemplate";
    static constexpr std::string_view ENTITY_CAMERA = "camera";
    static constexpr std::string_view ROUTINE_RUNNER = "routineRunner";
    static constexpr std::string_view DUNGEON_CACHE_CONFIG = "dungeonConfig";
    static constexpr std::string_view DUNGEON_SIGNAL_MANAGER = "dungeonSignalManager";
    static constexpr std::string_view HUD_CONFIG_INSCENE = "HudConfig";
    static constexpr std::string_view DUNGEON_MONITOR = "dungeonMonitor";
    static constexpr std::string_view DUNGEON_RESOURCE_COLLECTED = "dungeonResourcesCollected";
    static constexpr std::string_view SKILL_ASSET_POOL = "skillAssetPool";
    static constexpr std::string_view SKILL_MONSTER_SPAWNER = "skillMonsterSpawner";
    static constexpr std::string_view DUNGEON_DATA_MANAGER = "dungeonDataManager";
    static constexpr std::string_view SKILL_COOLDOWN_MANAGER = "skillCooldownManager";
    static constexpr std::string_view DUNGEON_OBSERVER_MANAGER = "dungeonObserver";
    static constexpr std::string_view GIZMOS = "gizmos";
    static constexpr std::string_view VFX_POOL = "vfxPool";
    static constexpr std::string_view MONSTER_ASSET_POOL = "monsterAssetPool";
    static constexpr std::string_view HUD_ASSET_POOL = "hudPool";
    // The HUD style table (const HUDConfig*) and the maker of fighters' HUDs
    // (FighterHUDFactory*), once the interface is set up.
    static constexpr std::string_view HUD_STYLE = "hudStyle";
    static constexpr std::string_view FIGHTER_HUD = "fighterHud";
    static constexpr std::string_view DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE = "DungeonEquipmnetObtainedNotify";
    static constexpr std::string_view HELL_MODE_LOGIC = "hellModeLogic";
    static constexpr std::string_view INPUT_MAPPING_DATA = "inputMappingData";
    static constexpr std::string_view RAID_BATTLE_DATA = "raidBattleData";
    static constexpr std::string_view RAID_BATTLE_LOGIC = "raidBattleLogic";
};

// The AI tabs of hero-like fighters the computer drives: the keys of their
// AI actions and settings in the AI configuration. {0} is the hero group,
// or for the arena the tier name ("CHAMPION") and {1} the hero group.
struct CharacterAIName {
    static constexpr std::string_view MAIN_CHARACTER_FORMAT = "MAIN_CHARACTER_{0}";
    static constexpr std::string_view MAIN_CHARACTER_CORPSE_FORMAT = "MAIN_CHARACTER_CORPSE_{0}";
    static constexpr std::string_view MAIN_CHARACTER_ARENA_FORMAT = "MAIN_CHARACTER_ARENA_{0}_{1}";
    static constexpr std::string_view MAIN_CHARACTER_RAID_FORMAT = "MAIN_CHARACTER_RAID_{0}";
    static constexpr std::string_view MAIN_CHARACTER_MELEE = "MAIN_CHARACTER_MELEE";
    static constexpr std::string_view MAIN_CHARACTER_RANGE = "MAIN_CHARACTER_RANGE";
    static constexpr std::string_view MAIN_CHARACTER_CORPSE_MELEE = "MAIN_CHARACTER_CORPSE_MELEE";
    static constexpr std::string_view MAIN_CHARACTER_CORPSE_RANGE = "MAIN_CHARACTER_CORPSE_RANGE";
};

}  // namespace battle
