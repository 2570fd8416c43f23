/*
 * Describes the monster table to the JSON reader and derives its lookup data. JsonFields names the
 * sheets to read, and Map then builds the merged rows, the skill rows and the distinct AI tags and
 * categories from them. FindHeroBasicStats reads the sheet of one difficulty directly, not the
 * merged rows.
 */
#include "config/monsters/MonsterConfig.h"

#include <algorithm>

#include "config/registry/ConfigUtils.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"

namespace config {

const TableType& MonsterConfig::Type() {
    static const TableType type = MakeTableType<MonsterConfig>("MonsterConfig");
    return type;
}

const FieldTable<MonsterConfig>& MonsterConfig::JsonFields() {
    using S = MonsterConfig;
    static const auto fields = FieldTable<S>("MonsterConfig")
                                   .Field("basic", &S::basic)
                                   .Field("level", &S::level)
                                   .Field("level_1_3_NORMAL", &S::level_1_3_NORMAL)
                                   .Field("level_1_3_HARD", &S::level_1_3_HARD)
                                   .Field("level_1_3_HELL", &S::level_1_3_HELL)
                                   .Field("level_1_3_INSANE", &S::level_1_3_INSANE)
                                   .Field("skillStats_1_3_NORMAL", &S::skillStats_1_3_NORMAL);
    return fields;
}

// Everything derived is cleared first, so a second run leaves no old entries. The sheets must be
// filled before this call and left unchanged after it, because dict keeps pointers to their rows.
void MonsterConfig::Map() {
    dict.Clear();
    skillStats.Clear();
    for (auto* sheet : {&level_1_3_NORMAL, &level_1_3_HARD, &level_1_3_HELL, &level_1_3_INSANE}) {
        for (auto&& [key, row] : *sheet) dict.TryAdd(key, &row);
    }
    for (auto&& [key, row] : skillStats_1_3_NORMAL) skillStats.TryAdd(key, row);
    // Runs after the copy loop, since that loop is what fills skillStats.
    RemappingSkill();
    dicBehaviour.clear();
    categories.clear();
    for (auto&& [key, row] : dict) {
        const std::string& tag = row->aiTag;
        // A linear search instead of a set keeps the tags in the order of their first row.
        if (!tag.empty() && std::find(dicBehaviour.begin(), dicBehaviour.end(), tag) == dicBehaviour.end()) {
            dicBehaviour.push_back(tag);
        }
        const std::string category = GetCategoryFromAITag(tag);
        if (!category.empty() && std::find(categories.begin(), categories.end(), category) == categories.end()) {
            categories.push_back(category);
        }
    }
}

// A row missing from the chosen sheet is not sought in another: a monster found only in the NORMAL
// sheet gives null for difficulty 2.
const HeroLevelStats* MonsterConfig::FindHeroBasicStats(int32_t groupId, int32_t id, int32_t levelNumber,
                                                        int32_t difficulty) const {
    const OrderedMap<HeroLevelStats>* sheet = &level_1_3_NORMAL;
    if (difficulty == 1) sheet = &level_1_3_HARD;
    if (difficulty == 2) sheet = &level_1_3_HELL;
    if (difficulty == 3) sheet = &level_1_3_INSANE;
    const std::string key = helpers::Utils::GetGroupSubSkillId(groupId, id, levelNumber);
    if (const HeroLevelStats* row = sheet->Find(key)) return row;
    core::DLog::LogError("Not found stats Hero: " + key);
    return nullptr;
}

std::string MonsterConfig::GetCategoryFromAITag(std::string_view aiTag) {
    return ConfigUtils::GetCategoryFromAITag(aiTag);
}

const FieldTable<MimicConfig>& MimicConfig::JsonFields() {
    static const auto fields =
        FieldTable<MimicConfig>("MimicConfig").Field("randomEquipmentId", &MimicConfig::randomEquipmentId);
    return fields;
}

}  // namespace config
