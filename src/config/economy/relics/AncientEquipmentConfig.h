#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/SkillExtraStat.h"
#include "config/heroes/ISkillStat.h"

namespace config {

// The generation table of ancient relics: the equipment generation table's
// shape plus the main stat ranges of relics, the weights of their skill and
// skill level, the stats of every relic skill at every level and the
// display settings of the skills' extra stats.
class AncientEquipmentConfig : public JsonEquipmentDropConfig {
public:
    // The weights of a relic's skill and skill level for one grade and
    // rarity, checked as a weapon's active skills are.
    struct AncientActiveSkill : WeaponActiveSkill {
        static const FieldTable<AncientActiveSkill>& JsonFields();
    };

    // One relic skill at one level (the grade of the relic). Its cooldown,
    // power and extra stats run from the minimum to the maximum over the
    // enhanced levels 1 to maxEnhancedLevel.
    struct AncientActiveSkillStat : ISkillStat {
        int32_t level = 0;
        int32_t maxCharge = 0;
        double minCooldown = 0;
        double maxCooldown = 0;
        double minScalePower = 0;
        double maxScalePower = 0;
        int32_t maxEnhancedLevel = 0;
        // "TYPE=value" texts, parallel by index.
        std::vector<std::string> minExtraStats;
        std::vector<std::string> maxExtraStats;

        AncientActiveSkillStat() = default;
        AncientActiveSkillStat(const AncientActiveSkillStat&) = default;
        AncientActiveSkillStat& operator=(const AncientActiveSkillStat&) = default;

        static const FieldTable<AncientActiveSkillStat>& JsonFields();

        // Built by the post-load step from the two text lists.
        const std::vector<SkillExtraStat>& MinExtraStats() const { return minExtraStatValues; }
        const std::vector<SkillExtraStat>& MaxExtraStats() const { return maxExtraStatValues; }
        // Parses both lists; an entry that does not parse throws.
        void ParseExtraStats();

    private:
        std::vector<SkillExtraStat> minExtraStatValues;
        std::vector<SkillExtraStat> maxExtraStatValues;
    };

    OrderedMap<MainStats> ancientMainStats;
    // By the skill's configuration id, "_" and the level (0_0_7000_1).
    OrderedMap<AncientActiveSkillStat> activeSkillStats;
    OrderedMap<AncientActiveSkill> activeSkills;
    // By the SkillExtraStatType member name.
    OrderedMap<SkillExtraStatConfig> statConfig;

    static const TableType& Type();
    static const FieldTable<AncientEquipmentConfig>& JsonFields();
    const TableType& TableClass() const override { return Type(); }

    // Replaces the generation table's step: checks every skill weight row as
    // a weapon's (a failed total throws "error of total rate"), then parses
    // every skill stat row's extra stats.
    void OnMapValue(const std::string& content) override;

    bool FindAncientMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const;
    // Rarity first. The first row of that rarity and grade; none is logged
    // as "Cannot find ancient skill for rarity '{0}'".
    bool FindAncientActiveSkill(Rarity rarity, int32_t grade, AncientActiveSkill& ancientActiveSkill) const;
    // The row of the configuration id and level ("0_0_7000", 2 reads
    // 0_0_7000_2), or null.
    const AncientActiveSkillStat* GetAncientActiveSkillStat(const std::string& configId, int32_t level) const;
    const AncientActiveSkillStat* GetAncientActiveSkillStat(const std::string& key) const;
    // The display settings of a kind, or a new default row (multiplier 0).
    SkillExtraStatConfig GetExtraStatConfig(SkillExtraStatType type) const;
};

}  // namespace config
