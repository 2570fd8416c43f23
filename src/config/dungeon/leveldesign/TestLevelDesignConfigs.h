#pragma once

#include <cstdint>
#include <string>

#include "config/dungeon/MonsterStatsByDifficulty.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/Stage.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The test dungeons and stages a designer plays a level template against;
// the rows "0" are the fall-backs.
class TestLevelDesignDungeonConfig : public IConfig {
public:
    OrderedMap<Dungeon> dungeons;
    OrderedMap<config::Stage> stages;

    TestLevelDesignDungeonConfig() = default;
    TestLevelDesignDungeonConfig(const TestLevelDesignDungeonConfig&) = delete;
    TestLevelDesignDungeonConfig& operator=(const TestLevelDesignDungeonConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<TestLevelDesignDungeonConfig>& JsonFields();

    // Processes every stage; dungeons get no index and no mimic.
    void OnMapValue(const std::string& content) override;

    // The dungeon of the id, else the dungeon "0" (a MissingKeyError when
    // that is missing too). A test run that changes the row's difficulty,
    // assets or stages changes a copy of it: the table stays as it was read.
    const Dungeon& GetDungeonById(int32_t id) const;
    bool FindDungeonById(int32_t id, const Dungeon*& dungeon) const;
    bool FindStageById(int32_t id, const config::Stage*& stage) const;
};

// The test monsters' level rows per difficulty; keys are always group id,
// sub-id and level.
class TestLevelDesignMonsterConfig final : public MonsterStatsByDifficulty {
public:
    TestLevelDesignMonsterConfig() : MonsterStatsByDifficulty(false) {}

    static const TableType& Type();
    static const FieldTable<TestLevelDesignMonsterConfig>& JsonFields();
};

}  // namespace config
