#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/heroes/AbsHeroConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The monster table: level rows once per scenario difficulty, the monsters'
// skill rows and, derived after loading, the AI tags and AI categories that
// occur among the monsters.
class MonsterConfig : public AbsHeroConfig {
public:
    OrderedMap<HeroLevelStats> level_1_3_NORMAL;
    OrderedMap<HeroLevelStats> level_1_3_HARD;
    OrderedMap<HeroLevelStats> level_1_3_HELL;
    OrderedMap<HeroLevelStats> level_1_3_INSANE;
    OrderedMap<SkillStats> skillStats_1_3_NORMAL;

    MonsterConfig() = default;
    MonsterConfig(const MonsterConfig&) = delete;
    MonsterConfig& operator=(const MonsterConfig&) = delete;

    static const TableType& Type();
    // basic and level of the base, the four difficulty sheets and the skill
    // sheet; the base's skillStats key is not read (the post-load step fills
    // it from skillStats_1_3_NORMAL).
    static const FieldTable<MonsterConfig>& JsonFields();

    // Builds dict, the skill rows and the behaviour lists.
    void Map() override;

    using AbsHeroConfig::FindHeroBasicStats;
    // The level row of a monster in the sheet of a difficulty (0 NORMAL, 1
    // HARD, 2 HELL, 3 INSANE, any other number NORMAL); null after logging.
    const HeroLevelStats* FindHeroBasicStats(int32_t groupId, int32_t id, int32_t level, int32_t difficulty) const;
    // Whether the skill rows hold the full skill id.
    bool IsMonsterSkill(const std::string& fullSkillId) const { return skillStats.Contains(fullSkillId); }
    // The distinct AI tags and AI categories, in row order.
    const std::vector<std::string>& GetListBehaviour() const { return dicBehaviour; }
    const std::vector<std::string>& GetCategoriesBahaviour() const { return categories; }
    static std::string GetCategoryFromAITag(std::string_view aiTag);

private:
    // Every level row of the four difficulties; the first difficulty holding a
    // key wins. The rows stay in their sheets.
    OrderedMap<const HeroLevelStats*> dict;
    std::vector<std::string> dicBehaviour;
    std::vector<std::string> categories;
};

// The mimic of a world-map dungeon: the random-equipment id it drops. Loaded
// with the dungeon table; no lookup reads it.
struct MimicConfig {
    int32_t randomEquipmentId = 0;

    static const FieldTable<MimicConfig>& JsonFields();
};

}  // namespace config
