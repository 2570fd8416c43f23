#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/Stage.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// A world map.
struct MapInfo {
    int32_t id = 0;
    // The localisation key of the map's name.
    std::string name;

    static const FieldTable<MapInfo>& JsonFields();
};

// When a difficulty opens.
struct ScenarioDifficultyInfo {
    // A ScenarioDifficulty member name.
    std::string difficulty;
    // Stars needed before the difficulty opens.
    int32_t requireStar = 0;
    bool enable = false;

    static const FieldTable<ScenarioDifficultyInfo>& JsonFields();

    // The member name or number of difficulty; NORMAL on any failure.
    ScenarioDifficulty GetDifficulty() const;
};

struct DungeonConfigConstant {
    // Hit-point threshold of the run's star rule.
    double ruleStarHpThreshold = 0;
    bool enableResurrectionInDungeon = false;

    static const FieldTable<DungeonConfigConstant>& JsonFields();
};

// The adventure dungeons of the world map with their stages, the maps, the
// difficulty rules, the tutorial dungeon, the dungeon constants and the mimic
// rows.
class DungeonConfig : public IConfig {
public:
    // The entry keyed "0" is the one read.
    OrderedMap<DungeonConfigConstant> constants;
    OrderedMap<Dungeon> dungeons;
    OrderedMap<Stage> stages;
    OrderedMap<MapInfo> map;
    OrderedMap<MimicConfig> mimics;
    // Keys are not used; entries are searched by their difficulty.
    OrderedMap<ScenarioDifficultyInfo> difficulty;
    OrderedMap<Dungeon> dungeonTutorial;

    DungeonConfig() = default;
    DungeonConfig(const DungeonConfig&) = delete;
    DungeonConfig& operator=(const DungeonConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<DungeonConfig>& JsonFields();

    // Processes every stage, files every dungeon under its map and
    // difficulty (ascending ids), reads the mimics and takes the tutorial.
    void OnMapValue(const std::string& content) override;

    // The map with the lowest (highest) id, the first one on a tie; null
    // when there is none.
    const MapInfo* GetFirstMap() const;
    const MapInfo* GetHighestMap() const;
    const MapInfo* GetMapInfo(int32_t mapId) const;
    // The map's dungeons of a difficulty by ascending id; an empty list when
    // there are none.
    std::vector<const Dungeon*> GetListDungeons(int32_t mapId, ScenarioDifficulty difficulty) const;
    // A world-map dungeon by id, else a tutorial dungeon, else null.
    const Dungeon* GetDungeonInfo(int32_t id) const;
    // The first world-map dungeon of that node and difficulty; null after
    // logging.
    const Dungeon* GetDungeonInfo(int32_t mapId, int32_t nodeOrder, ScenarioDifficulty difficulty) const;
    // A missing stage is a MissingKeyError.
    const Stage& GetStageInfo(int32_t stageId) const;
    // The map of a world-map dungeon; an unknown id throws.
    int32_t GetMapIdOf(int32_t dungeonId) const;
    // Highest id of the map's dungeons (of a difficulty); -1 when none.
    int32_t GetDungeonIdOfLastDungeonOfMap(int32_t mapId) const;
    int32_t GetDungeonIdOfLastDungeonOfMap(int32_t mapId, ScenarioDifficulty difficulty) const;
    // Lowest id of the map's dungeons of a difficulty; 0 when none.
    int32_t GetDungeonIdOfFirstDungeonOfMap(int32_t mapId, ScenarioDifficulty difficulty) const;
    // The first difficulty rule of that difficulty, or null.
    const ScenarioDifficultyInfo* GetDifficultyInfo(ScenarioDifficulty difficulty) const;
    // The tutorial dungeon, or null.
    const Dungeon* GetTutorialDungeon() const { return tutorial; }
    // The constants "0"; a missing entry is a MissingKeyError.
    const DungeonConfigConstant& GetDungeonConfigConstant() const;

private:
    // Map id, "_" and difficulty name ("3_HARD") to the dungeons by id.
    OrderedMap<std::vector<const Dungeon*>> tableMap;
    const Dungeon* tutorial = nullptr;
};

}  // namespace config
