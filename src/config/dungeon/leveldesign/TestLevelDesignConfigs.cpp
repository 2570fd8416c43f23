/*
 * Describes two test tables to the config registry and looks up dungeons and stages by number.
 * Rows are keyed by the decimal text of their id, so each lookup converts the number first.
 */
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"

#include "config/registry/MakeTableType.h"

namespace config {

const TableType& TestLevelDesignDungeonConfig::Type() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const TableType type = MakeTableType<TestLevelDesignDungeonConfig>("TestLevelDesignDungeonConfig");
    return type;
}

const FieldTable<TestLevelDesignDungeonConfig>& TestLevelDesignDungeonConfig::JsonFields() {
    using S = TestLevelDesignDungeonConfig;
    static const auto fields =
        FieldTable<S>("TestLevelDesignDungeonConfig").Field("dungeons", &S::dungeons).Field("stages", &S::stages);
    return fields;
}

void TestLevelDesignDungeonConfig::OnMapValue(const std::string&) {
    for (auto [key, stage] : stages) {
        stage.ProcessGoals();
        stage.ProcessLosingConditions();
    }
}

const Dungeon& TestLevelDesignDungeonConfig::GetDungeonById(int32_t id) const {
    // Id 12 looks for the key "12"; only when that row is missing does the lookup go on to "0".
    if (const Dungeon* dungeon = dungeons.Find(std::to_string(id))) return *dungeon;
    return At(dungeons, "0");
}

// On a miss the caller's pointer keeps its old value, which lets a caller try a second id with the
// same variable. FindStageById keeps the same rule.
bool TestLevelDesignDungeonConfig::FindDungeonById(int32_t id, const Dungeon*& dungeon) const {
    const Dungeon* found = dungeons.Find(std::to_string(id));
    if (found) dungeon = found;
    return found != nullptr;
}

bool TestLevelDesignDungeonConfig::FindStageById(int32_t id, const config::Stage*& stage) const {
    const config::Stage* found = stages.Find(std::to_string(id));
    if (found) stage = found;
    return found != nullptr;
}

const TableType& TestLevelDesignMonsterConfig::Type() {
    static const TableType type = MakeTableType<TestLevelDesignMonsterConfig>("TestLevelDesignMonsterConfig");
    return type;
}

const FieldTable<TestLevelDesignMonsterConfig>& TestLevelDesignMonsterConfig::JsonFields() {
    static const auto fields = FieldTable<TestLevelDesignMonsterConfig>("TestLevelDesignMonsterConfig");
    return fields;
}

}  // namespace config
