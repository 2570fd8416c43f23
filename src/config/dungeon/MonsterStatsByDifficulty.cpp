/*
 * Loads monster level rows per difficulty from one JSON text and finds single rows by a composed
 * key. Loading fills the sheets first and then walks them to collect AI tags and categories, so
 * the getters reflect the latest OnMapValue call.
 */
#include "config/dungeon/MonsterStatsByDifficulty.h"

#include <fmt/format.h>

#include "config/dungeon/SheetReading.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/utils/TextUtils.h"

namespace config {

void MonsterStatsByDifficulty::OnMapValue(const std::string& content) {
    // Without this reset, loading again would meet the earlier sheets and Add would throw for a
    // repeated difficulty.
    monsterStats = {};
    const platform::json::Json tree = platform::json::Parse(content);
    for (const auto& [key, sheet] : tree.items()) {
        if (key.find("monsters_") == std::string::npos) continue;
        const auto difficulty = helpers::EnumParseUtils::ParseStrict<ScenarioDifficulty>(RemoveAll(key, "monsters_"));
        monsterStats.Add(difficulty, MapSheet<MonsterLevelStats>(key, sheet));
    }
    // AddBehaviour only appends, so entries of an earlier load must go first.
    dicBehaviour.clear();
    categories.clear();
    for (const auto& [difficulty, rows] : monsterStats.All()) {
        for (const auto& [key, row] : rows) AddBehaviour(row.aiTag, dicBehaviour, categories);
    }
}

const OrderedMap<MonsterLevelStats>& MonsterStatsByDifficulty::GetDictMonsterStats(ScenarioDifficulty difficulty) const {
    return monsterStats.SheetFor(difficulty);
}

const MonsterLevelStats* MonsterStatsByDifficulty::FindMonsterStats(int32_t groupId, int32_t id, int32_t level,
                                                                    ScenarioDifficulty difficulty) const {
    const std::string key = levelMayBeOmitted_ ? helpers::Utils::GetGroupSubSkillId(groupId, id, level)
                                               : fmt::format("{0}_{1}_{2}", groupId, id, level);
    // Null stands for a missing row only; when no sheet fits the difficulty, GetDictMonsterStats
    // throws instead.
    if (const MonsterLevelStats* row = GetDictMonsterStats(difficulty).Find(key)) return row;
    core::DLog::LogError(fmt::format("Not found stats Hero: {0}", key));
    return nullptr;
}

}  // namespace config
